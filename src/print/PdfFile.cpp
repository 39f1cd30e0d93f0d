// The fee's PDF written as every file of the program is: through core::AtomicFile, with
// every write checked, and the same bytes for the same document and clock.
#include <fcntl.h>

#include <QPdfWriter>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>

#include "core/SystemErrors.h"
#include "print/FeePrint.h"
#include "print/PdfDevice.h"

namespace print {

namespace {

// The file's bytes as they stand in the temporary, read back through a descriptor of
// their own.
bool readBack(const std::filesystem::path& file, std::string& bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::array<char, 65536> buffer{};
  ssize_t n = 0;
  while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) {
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return n == 0;
}

// Qt dates the PDF by the wall clock, in local time: "D:YYYYMMDDHHMMSS" then "Z" or
// "+HH'MM'". The date the output was made (the clock SOURCE_DATE_EPOCH may set), in UTC,
// written in the same number of bytes.
std::string creationDate(std::string_view qts, std::time_t made) {
  std::tm utc{};
  ::gmtime_r(&made, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "D:%Y%m%d%H%M%S", &utc);
  std::string date = text.data();
  const std::string_view zone = qts.size() > date.size() ? qts.substr(date.size()) : "";
  date += zone == "Z" ? "Z" : zone.size() == 7 ? "+00'00'" : std::string(zone);
  return date.size() == qts.size() ? date : std::string(qts);
}

// FNV-1a of 64 bits, for an identifier that follows from the file's content alone.
std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// The date and the identifier, the only bytes of Qt's PDF that change between two runs
// on one document, put in place by what the document and the clock say. Same lengths:
// the cross-reference table's offsets stay right.
bool makeReproducible(core::AtomicFile& file, std::time_t made) {
  if (!file.flush()) return false;
  std::string pdf;
  if (!readBack(file.temporary(), pdf)) return true;  // the file as Qt wrote it serves
  constexpr std::string_view kDate = "/CreationDate (";
  if (const std::size_t at = pdf.find(kDate); at != std::string::npos) {
    const std::size_t from = at + kDate.size();
    const std::size_t end = pdf.find(')', from);
    if (end != std::string::npos) {
      const std::string date = creationDate(std::string_view(pdf).substr(from, end - from), made);
      if (!file.overwrite(from, date)) return false;
      pdf.replace(from, date.size(), date);
    }
  }
  // The trailer's "/ID [<HEX> <HEX>]", when Qt writes one: a hash of all before it.
  constexpr std::string_view kId = "/ID [<";
  if (const std::size_t at = pdf.rfind(kId); at != std::string::npos) {
    std::string id;
    std::uint64_t hash = hashOf(std::string_view(pdf).substr(0, at), 14695981039346656037ULL);
    std::size_t i = at + kId.size();
    for (; i < pdf.size() && pdf[i] != ']'; ++i) {
      const bool digit = std::isxdigit(static_cast<unsigned char>(pdf[i])) != 0;
      id += digit ? "0123456789ABCDEF"[(hash >> ((id.size() % 16) * 4)) & 15U] : pdf[i];
      if (digit && id.size() % 16 == 0) hash = hashOf(id, hash);
    }
    if (!file.overwrite(at + kId.size(), id)) return false;
  }
  return true;
}

}  // namespace

std::string writePdfFile(const std::string& file, const QString& title, std::time_t made,
                         const std::function<bool(QPdfWriter& writer)>& paint,
                         core::FileSteps steps) {
  core::AtomicFile out(file, steps);
  if (!out.open()) return core::writeFailed(file, out.reason());
  PdfDevice device(out);
  device.open(QIODevice::WriteOnly);
  bool painted = false;
  {
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    constexpr int kDotsPerInch = 300;
    writer.setResolution(kDotsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("ecofee"));
    painted = paint(writer);
  }
  // The painter has ended and the writer has put its last bytes: a write that failed
  // on the way is seen now, before anything takes the old file's place.
  if (device.failed()) return core::writeFailed(file, out.reason());
  if (!painted) return core::writeFailed(file, core::systemReason(EIO));
  if (!makeReproducible(out, made) || !out.commit()) {
    return core::writeFailed(file, out.reason());
  }
  return {};
}

std::string writePdf(const std::string& file, const payment::FeeLedger& ledger,
                     const payment::OutputHeading& heading, core::FileSteps steps) {
  return writePdfFile(
      file, QStringLiteral("Расчет платы за загрязнение окружающей природной среды"), heading.made,
      [&](QPdfWriter& writer) { return paint(layOut(ledger, heading, writer), writer); }, steps);
}

}  // namespace print
