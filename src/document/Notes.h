#pragma once
// What a batch run tells about a document on standard error, one line each:
// "DOCUMENT: TEXT", or "DOCUMENT:N: TEXT" for the document's line N. A box shown in the
// program has its lines joined by one blank here, so that every line of standard error
// names its document and a shell's loop over many documents can be read and filtered.
// Lines about the command itself (its usage) are not of this kind: they name the program.

#include <ostream>
#include <string>
#include <string_view>

namespace document {

// The line, without its line feed; line 0: about the document as a whole.
std::string noteLine(std::string_view document, std::string_view text, int line = 0);

// A box's text with its informative text after it, "TEXT (PLACE)": the place it is about
// ("Сброс на рельеф — Количество человек") or what it concerns, its lines parted by ", ";
// the text alone where the box has none.
std::string withPlace(std::string_view text, std::string_view where);

// The line with its line feed into out.
void tellAbout(std::ostream& out, std::string_view document, std::string_view text, int line = 0);

}  // namespace document
