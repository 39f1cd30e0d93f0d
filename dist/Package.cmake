# The Debian package: cpack -G DEB in a build folder configured with the prefix /usr.
set(CPACK_PACKAGE_NAME ecofee)
set(CPACK_PACKAGE_VENDOR "ecofee developers")
set(CPACK_PACKAGE_CONTACT "ecofee developers <dev@ecofee.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pollutants of an enterprise and the fee for polluting")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description as plain paragraphs: CPack indents the lines and marks the empty
# line between paragraphs as Debian's control format wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ecofee is a desktop calculator for an enterprise's ecologist. From a
description of what the enterprise does (heating boilers and their fuel,
painting, welding, woodworking, livestock, a filling station, diesel plants,
machining, its waste, vehicles, the staff's waste water and surface runoff)
it computes the yearly pollutants emitted into the air, the waste placed and
the substances discharged into water.

It then computes the fee for polluting the environment from a file of payment
rates, the limits the user types and a few coefficients, and writes six HTML
reports into a folder the user picks. With the enterprise's details (name,
INN, address, reporting period) the fee is also printed, exported as a PDF of
A4 pages and as an .xlsx workbook, from the program or in batch
(ecofee --pdf, ecofee-script --reports --xlsx). The program speaks Russian.

The package also holds ecofee-script, which runs scenario scripts against the
same windows without a display, and ecofee-rates, which turns the rate file
into a table of text and back.")
# dpkg-shlibdeps finds the shared libraries; these are loaded at run time or used by name:
# Qt's platform plugins (the xcb window system), the fonts the reports and windows are
# laid out for, and Qt's own Russian translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation, qt6-translations-l10n")
# The workbook's library is opened by its SONAME when a workbook is first written
# (src/sheet/Xlsx.h), so no program names it for dpkg-shlibdeps: the dependency is the one
# its package's shlibs file gives for that SONAME, as dpkg-shlibdeps would write it.
find_program(ECOFEE_DPKG_QUERY dpkg-query)
if(ECOFEE_DPKG_QUERY)
  get_filename_component(xlsxwriter_real ${ECOFEE_XLSXWRITER_FILE} REALPATH)
  execute_process(COMMAND ${ECOFEE_DPKG_QUERY} -S ${xlsxwriter_real}
                  OUTPUT_VARIABLE xlsxwriter_owner RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX MATCH "^[^:]+" xlsxwriter_package "${xlsxwriter_owner}")
  if(NOT failed AND xlsxwriter_package)
    execute_process(COMMAND ${ECOFEE_DPKG_QUERY} --control-show ${xlsxwriter_package} shlibs
                    OUTPUT_VARIABLE xlsxwriter_shlibs ERROR_QUIET)
  endif()
  # "libxlsxwriter 4 libxlsxwriter4 (>= 1.1.4)" for libxlsxwriter.so.4
  string(REGEX MATCH "^lib(.+)\\.so\\.(.+)$" soname_parts "${ECOFEE_XLSXWRITER_SONAME}")
  string(REGEX MATCH "(^|\n)lib${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ([^\n]+)" shlibs_line
               "${xlsxwriter_shlibs}")
  if(CMAKE_MATCH_2)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_2}")
  else()
    message(WARNING "no shlibs entry for ${ECOFEE_XLSXWRITER_SONAME}: the package will not "
                    "depend on libxlsxwriter")
  endif()
endif()
# Opening a written report in the user's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
