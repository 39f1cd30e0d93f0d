// The manual against the program: every caption it quotes (<span class="ui">) is the
// caption of a control, an item of a list, a menu item or a window's title, so that
// renaming a control breaks this test, not the reader; every picture it names exists and
// every picture of its folder is named; every window and group has its section, every
// link within the page has its target, and the contents at its top list every chapter.
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <fstream>

#include "ProgramFixture.h"
#include "app/Help.h"
#include "gui/Look.h"

namespace gui_test {
namespace {

const std::filesystem::path kManual = ECOFEE_MANUAL_SOURCE;

QString page() {
  std::ifstream in(kManual / app::kManualPage, std::ios::binary);
  return QString::fromStdString(
      {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// What the markup quotes, as a reader sees it: entities replaced, blanks and line ends
// one blank.
QString shown(QString html) {
  html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return html.simplified();
}

QStringList matches(const QString& text, const QString& pattern) {
  QStringList found;
  const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
  for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured(1);
  return found;
}

class ManualTest : public ProgramFixture {
 protected:
  // The names a reader finds on screen: a caption whole, or a label up to its colon.
  QSet<QString> captions() const {
    QSet<QString> names;
    auto addCaption = [&names](const std::string& text) {
      const QString caption = gui::toQt(text).simplified();
      if (caption.isEmpty()) return;
      names << caption;
      if (caption.contains(':')) names << caption.section(':', 0, 0).simplified();
    };
    for (const ui::Form* form : program->app.forms()) {
      addCaption(form->text());
      for (const auto& control : form->controls()) {
        addCaption(control->text());
        if (const auto* list = dynamic_cast<const ui::ItemList*>(control.get())) {
          for (const std::string& item : list->items()) addCaption(item);
        }
      }
    }
    std::vector<QMenu*> menus;
    for (QAction* top : documents->mainWindow().menuBar()->actions()) {
      if (top->menu() != nullptr) menus.push_back(top->menu());
      names << top->text().remove('&');
    }
    for (QMenu* menu : menus) {
      for (QAction* item : menu->actions()) names << item->text().remove('&');
    }
    names << documents->mainWindow().openReport().text().remove('&');
    names << documents->mainWindow().openWritten().text().remove('&');
    return names;
  }
};

TEST_F(ManualTest, EveryQuotedCaptionIsOnScreen) {
  const QSet<QString> names = captions();
  const QStringList quoted = matches(page(), QStringLiteral("<span class=\"ui\">(.*?)</span>"));
  ASSERT_GT(quoted.size(), 100);
  for (const QString& caption : quoted) {
    EXPECT_TRUE(names.contains(shown(caption))) << shown(caption).toStdString();
  }
}

TEST_F(ManualTest, ThePicturesNamedAreThePicturesKept) {
  const QStringList named = matches(page(), QStringLiteral("<img src=\"([^\"]+)\""));
  ASSERT_FALSE(named.isEmpty());
  QSet<QString> kept;
  for (const auto& file : std::filesystem::directory_iterator(kManual / "images")) {
    kept << QStringLiteral("images/") + QString::fromStdString(file.path().filename().string());
  }
  for (const QString& picture : named) {
    EXPECT_TRUE(kept.contains(picture)) << picture.toStdString() << " is not in the manual";
  }
  for (const QString& picture : kept) {
    EXPECT_TRUE(named.contains(picture)) << picture.toStdString() << " is named nowhere";
  }
}

TEST_F(ManualTest, EveryWindowGroupAndLinkHasItsSection) {
  const QString html = page();
  const QSet<QString> anchors = [&] {
    const QStringList ids = matches(html, QStringLiteral(" id=\"([^\"]+)\""));
    return QSet<QString>(ids.begin(), ids.end());
  }();
  std::vector<std::string> topics;
  for (const ui::Form* form : program->app.forms()) {
    EXPECT_FALSE(form->helpTopic().empty()) << form->name();
    topics.push_back(form->helpTopic());
  }
  for (const app::SourceRow& row : app::kSources) {
    topics.emplace_back(app::helpTopicOf(row.id));
  }
  for (const std::string& topic : topics) {
    EXPECT_TRUE(anchors.contains(QString::fromStdString(topic))) << topic;
  }
  for (const QString& link : matches(html, QStringLiteral("href=\"#([^\"]+)\""))) {
    EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
  }
  // The contents at the top, for a reader in a browser: every chapter, in order.
  const QString toc = matches(html, QStringLiteral("<ul class=\"toc\">(.*?)</ul>")).value(0);
  EXPECT_EQ(matches(toc, QStringLiteral("href=\"#([^\"]+)\"")),
            matches(html, QStringLiteral("<h2 id=\"([^\"]+)\"")));
}

}  // namespace
}  // namespace gui_test
