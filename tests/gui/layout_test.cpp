// Every window and every source group as the user sees it: nothing covered or cut, in
// the installed fonts, at the window's least size and grown larger; each is grabbed to a
// picture under the build folder.
#include <QPixmap>
#include <array>

#include "LayoutAudit.h"
#include "ProgramFixture.h"
#include "app/SourceTable.h"

namespace gui_test {
namespace {

// One state of a window to look at, and the part of it that the scene is about.
struct Shown {
  gui::FormView* view;
  const ui::Control* part = nullptr;  // null: the whole window
};

struct Scene {
  std::string name;
  std::function<Shown(app::Program&, gui::Desktop&)> show;
};

void PrintTo(const Scene& scene, std::ostream* out) {
  *out << scene.name;
}

// The size of the window: as declared, its least, or grown as a user drags its corner (a
// window of a fixed size stays as it is).
struct WindowSize {
  const char* name;
  QSize size;  // invalid: as declared
};
constexpr auto kSizes = std::to_array<WindowSize>({{"", QSize()}, {".Large", QSize(1600, 1000)}});

void PrintTo(const WindowSize& size, std::ostream* out) {
  *out << (size.size.isValid() ? size.name + 1 : "Declared");
}

class LayoutTest : public ProgramFixture,
                   public ::testing::WithParamInterface<std::tuple<Scene, WindowSize>> {};

TEST_P(LayoutTest, NothingIsCoveredOrCut) {
  const auto& [scene, size] = GetParam();
  const Shown shown = scene.show(*program, *desktop);
  gui::FormView* view = shown.view;
  ASSERT_NE(view, nullptr);
  waitShown(*view);
  if (size.size.isValid()) {
    view->window()->resize(size.size);
    settle();
  }
  const QPixmap picture = view->grab();
  const bool dense = view->devicePixelRatioF() > 1;  // a run at twice the size
  const std::filesystem::path file =
      grabFolder() / (scene.name + size.name + (dense ? ".2x" : "") + ".png");
  EXPECT_TRUE(picture.save(QString::fromStdString(file.string())));
  std::string faults;
  for (const std::string& fault : auditLayout(*view, shown.part)) faults += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << "on " << file.string() << ":" << faults;
}

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(
      {"Form1", [](app::Program& p, gui::Desktop& d) { return Shown{d.view(p.form1.form)}; }});
  // The waste sources' list in place of the air sources'.
  all.push_back({"Form1.WasteList", [](app::Program& p, gui::Desktop& d) {
                   p.form1.ComboBox10.setItemIndex(1);
                   p.form1.ComboBox10Change();
                   return Shown{d.view(p.form1.form)};
                 }});
  // Each source group on its own, switched on and with its log shown, as after an entry.
  for (const app::SourceRow& row : app::kSources) {
    all.push_back(
        {"Form1." + std::string(row.className), [id = row.id](app::Program& p, gui::Desktop& d) {
           auto& groups = p.form1.groups;
           p.form1.GroupBoxFalse();
           ui::GroupBox& box = app::groupBoxOf(groups, id);
           box.setVisible(true);
           app::switchOf(groups, id).setChecked(true);
           for (ui::Control* c : box.children()) {
             if (c->kind() == ui::Kind::Memo) c->setVisible(true);
           }
           return Shown{d.view(p.form1.form), &box};
         }});
  }
  // Each source group switched off, as before its check box is set: its inputs disabled.
  for (const app::SourceRow& row : app::kSources) {
    all.push_back({"Form1." + std::string(row.className) + ".Off",
                   [id = row.id](app::Program& p, gui::Desktop& d) {
                     auto& groups = p.form1.groups;
                     p.form1.GroupBoxFalse();
                     ui::GroupBox& box = app::groupBoxOf(groups, id);
                     box.setVisible(true);
                     return Shown{d.view(p.form1.form), &box};
                   }});
  }
  for (int tab = 0; tab < 4; ++tab) {
    all.push_back({"Form4.Tab" + std::to_string(tab + 1), [tab](app::Program& p, gui::Desktop& d) {
                     p.form4.PageControl1.setActivePageIndex(tab);
                     p.form4.Label13.setVisible(true);
                     p.form4.Memo1.setVisible(true);
                     gui::FormView* view = d.view(p.form4.form);
                     view->show();  // a picture only: the window is not activated
                     return Shown{view};
                   }});
  }
  all.push_back({"TSave", [](app::Program& p, gui::Desktop& d) {
                   gui::FormView* view = d.view(p.tsave.form);
                   view->show();
                   return Shown{view};
                 }});
  all.push_back({"NewFolder", [](app::Program& p, gui::Desktop& d) {
                   gui::FormView* view = d.view(p.tsave.nameForm);
                   view->show();
                   return Shown{view};
                 }});
  all.push_back({"Details", [](app::Program& p, gui::Desktop& d) {
                   gui::FormView* view = d.view(p.details.form);
                   view->show();
                   return Shown{view};
                 }});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Combine(::testing::ValuesIn(scenes()),
                                            ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                           std::string name =
                               std::get<0>(info.param).name + std::get<1>(info.param).name;
                           for (char& ch : name) {
                             if (ch == '.') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace gui_test
