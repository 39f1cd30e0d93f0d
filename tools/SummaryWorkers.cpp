// The rows of a summary computed in worker processes: a program's state has never been
// shared between threads, so each worker is a process of its own, forked before any
// thread starts, and sends its rows back through a pipe.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Summary.h"
#include "core/AtomicFile.h"

namespace script {

namespace {

// A text as its length, a colon and its bytes.
void put(std::string& out, std::string_view text) {
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

bool take(std::string_view& in, std::string& text) {
  const std::size_t colon = in.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::size_t size = 0;
  for (const char c : in.substr(0, colon)) {
    if (c < '0' || c > '9') return false;
    size = size * 10 + static_cast<std::size_t>(c - '0');
  }
  if (in.size() - colon - 1 < size) return false;
  text = std::string(in.substr(colon + 1, size));
  in.remove_prefix(colon + 1 + size);
  return true;
}

// A number exactly, as a hexadecimal float.
std::string exact(double value) {
  std::array<char, 40> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%a", value);
  return buffer.data();
}

std::string encoded(std::size_t index, const SummaryLine& l) {
  std::string out;
  put(out, std::to_string(index));
  for (const std::string* field :
       {&l.details.name, &l.details.inn, &l.details.year, &l.details.period, &l.error, &l.notes}) {
    put(out, *field);
  }
  put(out, l.refused ? "1" : "0");
  put(out, l.matrix ? "1" : "0");
  if (l.matrix) {
    for (const auto& row : *l.matrix) {
      for (const double v : row) put(out, exact(v));
    }
  }
  return out;
}

// The rows in `in` into their places in `lines`; false when the text is cut or mangled.
bool decoded(std::string_view in, std::vector<SummaryLine>& lines, std::vector<bool>& got) {
  while (!in.empty()) {
    std::string index;
    std::string refused;
    std::string hasMatrix;
    std::size_t i = 0;
    if (!take(in, index) ||
        std::from_chars(index.data(), index.data() + index.size(), i).ec != std::errc() ||
        i >= lines.size()) {
      return false;
    }
    SummaryLine& l = lines[i];
    for (std::string* field : {&l.details.name, &l.details.inn, &l.details.year, &l.details.period,
                               &l.error, &l.notes}) {
      if (!take(in, *field)) return false;
    }
    if (!take(in, refused) || !take(in, hasMatrix)) return false;
    l.refused = refused == "1";
    if (hasMatrix == "1") {
      payment::SummaryMatrix m{};
      for (auto& row : m) {
        for (double& v : row) {
          std::string text;
          if (!take(in, text)) return false;
          v = std::strtod(text.c_str(), nullptr);
        }
      }
      l.matrix = m;
    }
    got[i] = true;
  }
  return true;
}

}  // namespace

std::vector<SummaryLine> summaryLines(const std::string& programFile,
                                      const std::vector<std::filesystem::path>& documents,
                                      unsigned jobs) {
  std::vector<SummaryLine> lines(documents.size());
  for (std::size_t i = 0; i < documents.size(); ++i) lines[i].file = documents[i].string();
  jobs = std::max(1U, std::min<unsigned>(jobs, static_cast<unsigned>(documents.size())));
  if (jobs == 1) {
    for (std::size_t i = 0; i < documents.size(); ++i) {
      lines[i] = summaryLine(programFile, documents[i]);
    }
    return lines;
  }
  struct Worker {
    pid_t pid = -1;
    int pipe = -1;
  };
  std::vector<Worker> workers;
  for (unsigned w = 0; w < jobs; ++w) {
    std::array<int, 2> ends{-1, -1};
    if (::pipe(ends.data()) != 0) break;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ends[0]);
      for (const Worker& other : workers) ::close(other.pipe);
      std::string out;
      for (std::size_t i = w; i < documents.size(); i += jobs) {
        out += encoded(i, summaryLine(programFile, documents[i]));
      }
      const bool sent = core::writeAll(ends[1], out);
      ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    if (pid < 0) {
      ::close(ends[0]);
      break;
    }
    workers.push_back({pid, ends[0]});
  }
  std::vector<bool> got(documents.size(), false);
  for (const Worker& worker : workers) {
    std::string in;
    std::array<char, 65536> buffer{};
    for (ssize_t n; (n = ::read(worker.pipe, buffer.data(), buffer.size())) != 0;) {
      if (n > 0) in.append(buffer.data(), static_cast<std::size_t>(n));
      if (n < 0 && errno != EINTR) break;
    }
    ::close(worker.pipe);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    decoded(in, lines, got);
  }
  // A document whose worker never came (no process could be made) is computed here; one
  // whose worker died is told so.
  const bool allStarted = workers.size() == jobs;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    if (got[i]) continue;
    if (!allStarted && i % jobs >= workers.size()) {
      lines[i] = summaryLine(programFile, documents[i]);
    } else {
      lines[i].error = "не посчитан: процесс расчета завершился аварийно";
      lines[i].notes = lines[i].file + ": " + lines[i].error + '\n';
    }
  }
  return lines;
}

}  // namespace script
