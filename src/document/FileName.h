#pragma once
// The name a save dialog proposes for a file that does not exist yet (a document never
// saved, an export): made from the enterprise's details, so that the files of one
// enterprise are found by its name.

#include <string>
#include <string_view>

#include "payment/Heading.h"

namespace document {

// The name for a file: the enterprise's name with `/`, `\`, control characters and
// `:*?"<>|` replaced by `_`, leading dots and trailing blanks and dots removed, then
// " YEAR" when the year is set, then ".SUFFIX"; the name is cut on a character boundary
// so that the whole fits 255 bytes. "Новое предприятие" when nothing is left of the name.
std::string proposedFileName(const payment::EnterpriseDetails& details, std::string_view suffix);

}  // namespace document
