// The largest numbers a user can type, into every numeric edit of every source module:
// where a formula or a sum leaves the range of a double, the floating-point error stops
// the action; no infinity or NaN ever reaches a vector or the totals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hardening/NumericEdits.h"
#include "support/Expect.h"

namespace {

using hardening::NumericEdit;
using Fault = core::messages::FloatFault;

// Reports each field of a module that is not finite, with its name.
class FiniteFields : public core::FieldSink {
 public:
  explicit FiniteFields(std::string owner) : owner_(std::move(owner)) {}
  void integer(std::string_view, long long) override {}
  void number(std::string_view name, double value) override {
    EXPECT_TRUE(std::isfinite(value)) << owner_ << "." << name << " = " << value;
  }
  void vector(std::string_view name, const core::SubstanceVector& v) override {
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!std::isfinite(v[i])) {
        ADD_FAILURE() << owner_ << "." << name << "[" << i << "] = " << v[i];
        return;
      }
    }
  }

 private:
  std::string owner_;
};

// Every field of every module and every cell of the four totals.
void expectFinite(testing_support::Harness& h) {
  for (const app::SourceRow& row : app::kSources) {
    FiniteFields sink{std::string(row.className)};
    app::visit(h.form1().modules(), row.id, [&sink](const auto& m) { m.describe(sink); });
  }
  FiniteFields totals{"Totals"};
  totals.vector("Main", h.totals().Main);
  totals.vector("Runoff", h.totals().Runoff);
  totals.vector("WasteHalf1", h.totals().WasteHalf1);
  totals.vector("WasteHalf2", h.totals().WasteHalf2);
}

bool floatingPointError(const std::string& out) {
  for (Fault fault : {Fault::Overflow, Fault::DivideByZero, Fault::InvalidOperation}) {
    if (out == testing_support::floatingPointError(fault)) return true;
  }
  return false;
}

// The largest double, of either sign, as a user types it.
const char* const kHuge[] = {"1,7976931348623157e308", "-1,7976931348623157e308"};

class HugeNumber : public ::testing::TestWithParam<NumericEdit> {};

TEST_P(HugeNumber, GivesAFiniteAmountOrTheFloatingPointError) {
  const NumericEdit& row = GetParam();
  for (const char* huge : kHuge) {
    SCOPED_TRACE(huge);
    testing_support::Harness h;
    testing_support::switchOn(h, row.module);
    const bool multiEntry = hardening::addedOf(h, row.module).has_value();
    const std::string entry = hardening::entryWith(row, huge);
    // Two entries added and a third on screen: their sums are checked as well.
    std::vector<std::string> actions = {entry + "click BitBtn1\n"};
    if (multiEntry) actions.insert(actions.begin(), 2, entry + "add\n");
    for (const std::string& action : actions) {
      SCOPED_TRACE(script::quoted(action));
      const bool run = action.find("BitBtn1") != std::string::npos;
      const auto before = hardening::addedOf(h, row.module);
      const std::string out = h.run(action);
      expectFinite(h);
      if (floatingPointError(out)) {
        EXPECT_EQ(hardening::addedOf(h, row.module), before);
        if (run) {
          EXPECT_FALSE(h.program().form4.form.shown());
          continue;
        }
        // The stopped entry stays on screen: the run counts it, or stops as well.
        const std::string runOut = h.run("click BitBtn1\n");
        expectFinite(h);
        EXPECT_EQ(floatingPointError(runOut), !h.program().form4.form.shown()) << runOut;
        break;
      }
      if (run) {
        EXPECT_TRUE(h.program().form4.form.shown()) << out;
      } else {
        EXPECT_EQ(out, "");
        EXPECT_EQ(hardening::addedOf(h, row.module)->count, before->count + 1);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, HugeNumber, ::testing::ValuesIn(hardening::numericEdits()),
                         [](const auto& info) { return hardening::nameOf(info.param); });

}  // namespace
