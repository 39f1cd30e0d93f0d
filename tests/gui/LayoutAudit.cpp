/*
 * Measures a form or a chart as it is laid out and returns its faults as texts, an empty list when
 * none is found. For a form, Auditor gathers the visible controls in scope, checks each one alone
 * for its place in the container, the room for its text and the contrast when disabled, and then
 * checks them in pairs for overlap. For a chart, the text items of the scene are checked for
 * shortening and overlap. Sizes come from the fonts and the style in use, so the same form may
 * pass under one style and fail under another.
 */
#include "LayoutAudit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace gui_test {

namespace {

std::string str(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
         std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// What a widget shows, in its parent's coordinates: the whole widget, or for a label on
// one line each word of its text (an edit may sit over the blanks between them).
std::vector<QRect> inked(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  if (label == nullptr || label->wordWrap()) return {w->geometry()};
  const QFontMetrics metrics(label->font());
  const QString text = label->text();
  std::vector<QRect> words;
  int start = -1;
  // Runs one step past the end, so that a word reaching the end of the text is closed as well.
  for (int i = 0; i <= text.size(); ++i) {
    const bool blank = i == text.size() || text[i].isSpace();
    if (!blank && start < 0) start = i;
    if (blank && start >= 0) {
      // Measured from the start of the text, so the blanks before a word count: in "a  bc" the
      // second word runs from the width of "a  " to the width of the whole. This takes the text to
      // start at the label's left edge.
      const int left = metrics.horizontalAdvance(text.left(start));
      const int right = metrics.horizontalAdvance(text.left(i));
      QRect word(w->x() + left, w->y(), right - left, w->height());
      // What lies outside the label is not drawn. A word wholly outside becomes a null rectangle,
      // which intersects nothing.
      words.push_back(word.intersected(w->geometry()));
      start = -1;
    }
  }
  return words;
}

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double luminance(const QColor& colour) {
  // Turns a channel from 0 to 1 into linear light: 0.5 gives about 0.214. Very dark values lie on
  // the straight part of the curve.
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The order of the colours does not matter. The 0.05 keeps the divisor above zero: white on
  // black gives 1.05 / 0.05 = 21, equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Rectangles that merely lie side by side do not meet, and an empty list, as from a label without
// text, meets nothing.
bool meet(const std::vector<QRect>& a, const std::vector<QRect>& b) {
  for (const QRect& x : a) {
    for (const QRect& y : b) {
      if (x.intersects(y)) return true;
    }
  }
  return false;
}

// Serves one audit: faults_ is not cleared between runs, and the view and the control given must
// outlive the object.
class Auditor {
 public:
  Auditor(const gui::FormView& view, const ui::Control* within) : view_(view), within_(within) {}

  std::vector<std::string> run() {
    std::vector<const ui::Control*> shown;
    for (const auto& owned : view_.form().controls()) {
      const QWidget* w = view_.widgetOf(*owned);
      // Visibility is judged relative to the view, so the view itself need not be on screen.
      // Controls on a hidden page are left out; to audit them, bring their page forward first.
      if (w != nullptr && w->isVisibleTo(&view_) && inScope(*owned)) shown.push_back(owned.get());
    }
    for (const ui::Control* c : shown) {
      const QWidget* w = view_.widgetOf(*c);
      inside(*c, w);
      fits(*c, w);
      readable(*c, w);
    }
    // Takes each pair once: of three controls, 0 with 1, 0 with 2 and 1 with 2.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t k = i + 1; k < shown.size(); ++k) apart(*shown[i], *shown[k]);
    }
    return faults_;
  }

 private:
  void fault(const ui::Control& c, const std::string& what) {
    faults_.push_back(view_.form().name() + "." + c.name() + ": " + what);
  }

  void inside(const ui::Control& c, const QWidget* w) {
    if (c.kind() == ui::Kind::TabSheet) return;  // placed by its page control
    const QWidget* parent = w->parentWidget();
    // Both rectangles are in the parent's coordinates. A widget flush with the edge is inside; one
    // at x 80 and 25 wide in a parent 100 wide is not.
    if (!parent->rect().contains(w->geometry())) {
      fault(c, "beyond its container " + str(w->geometry()) + " in " + str(parent->rect()));
    }
  }

  // A disabled text stays readable on its own background: a contrast of 3:1 at least.
  void readable(const ui::Control& c, const QWidget* w) {
    if (w->isEnabled() || c.text().empty()) return;
    const QPalette& palette = w->palette();
    // The disabled colours are asked for by name, in the roles this widget draws its text and
    // background with.
    const QColor text = palette.color(QPalette::Disabled, w->foregroundRole());
    const QColor back = palette.color(QPalette::Disabled, w->backgroundRole());
    const double ratio = contrast(text, back);
    // Grey #808080 on white has about 3.9 and passes; #a0a0a0 has about 2.6 and is a fault.
    if (ratio < 3.0) {
      fault(c, "disabled text " + text.name().toStdString() + " on " + back.name().toStdString() +
                   ": contrast " + std::to_string(ratio));
    }
  }

  void apart(const ui::Control& a, const ui::Control& b) {
    const QWidget* wa = view_.widgetOf(a);
    const QWidget* wb = view_.widgetOf(b);
    // Only siblings are compared: their geometries share one coordinate system, while a control
    // lying over its own container is no fault.
    if (wa->parentWidget() != wb->parentWidget()) return;
    if (a.kind() == ui::Kind::TabSheet || b.kind() == ui::Kind::TabSheet) return;
    if (meet(inked(wa), inked(wb))) {
      fault(b, "over " + a.name() + " " + str(wb->geometry()) + " and " + str(wa->geometry()));
    }
  }

  // Checks a single line of text. The room is the widget's whole width, and extra is the part of
  // it that the text cannot use: a text of 70 px with 8 extra needs 78 and fails in 75. Width and
  // height are checked separately, so one text may give two faults.
  void text(const ui::Control& c, const QFont& font, const QString& shown, int room, int height,
            int extra = 0) {
    if (shown.isEmpty()) return;
    const QFontMetrics metrics(font);
    const int need = metrics.horizontalAdvance(shown) + extra;
    if (need > room) {
      fault(c, "\"" + shown.toStdString() + "\" needs " + std::to_string(need) + " px, has " +
                   std::to_string(room));
    }
    if (metrics.height() > height) {
      fault(c,
            "text " + std::to_string(metrics.height()) + " px high in " + std::to_string(height));
    }
  }

  void fits(const ui::Control& c, const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (!label->wordWrap()) {
        text(c, label->font(), label->text(), w->width(), w->height());
        return;
      }
      // Wraps the text at the label's present width in a rectangle tall enough not to limit it, so
      // the height that comes back is what the text needs.
      const QRect need =
          QFontMetrics(label->font())
              .boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, label->text());
      if (need.height() > w->height()) {
        fault(c, "wrapped text needs " + std::to_string(need.height()) + " px high, has " +
                     std::to_string(w->height()));
      }
      return;
    }
    if (qobject_cast<const QCheckBox*>(w) != nullptr ||
        qobject_cast<const QRadioButton*>(w) != nullptr) {
      const auto* button = static_cast<const QAbstractButton*>(w);
      const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
      const QStyle* style = w->style();
      // The indicator and the gap after it take room from the text: with 13 and 6 px, a text of 60
      // px needs 79.
      const int mark =
          style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                             nullptr, w) +
          style->pixelMetric(
              check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
              w);
      text(c, button->font(), button->text(), w->width(), w->height(), mark);
      return;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      // A doubled "&" is drawn as one, so it is measured as one.
      text(c, button->font(), button->text().replace("&&", "&"), w->width(), w->height(), 8);
      return;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      text(c, box->font(), box->title().replace("&&", "&"), w->width(), w->height(), 16);
      return;
    }
    // An edit scrolls sideways, so its text may be wider than the box; the height alone is
    // checked, with the frame at top and bottom.
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
      const int frame = 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
      if (QFontMetrics(edit->font()).height() + frame > w->height()) {
        fault(c, "text cut at the height of the edit " + std::to_string(w->height()));
      }
      return;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      // The closed box shows the chosen item beside its arrow.
      const int arrow = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w) + 8;
      // Any item may become the chosen one, so all are measured, not just the current one.
      for (int i = 0; i < combo->count(); ++i) {
        text(c, combo->font(), combo->itemText(i), w->width(), w->height() - 4, arrow);
      }
      return;
    }
    if (const auto* list = qobject_cast<const QListWidget*>(w)) {
      const int frame = 2 * list->frameWidth() + 4;
      // The scroll bar narrows the rows only while the list shows it.
      const int bar = list->verticalScrollBar()->isVisibleTo(list)
                          ? list->verticalScrollBar()->sizeHint().width()
                          : 0;
      for (int i = 0; i < list->count(); ++i) {
        text(c, list->font(), list->item(i)->text(), w->width(), w->height(), frame + bar);
      }
    }
  }

  // Climbs from the control itself, so the control given as the limit is in scope along with all
  // that lies in it at any depth. Without a limit the first step already returns true.
  bool inScope(const ui::Control& c) const {
    for (const ui::Control* up = &c; up != nullptr; up = up->parent()) {
      if (within_ == nullptr || up == within_) return true;
    }
    return false;
  }

  const gui::FormView& view_;
  const ui::Control* within_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> auditLayout(const gui::FormView& view, const ui::Control* within) {
  return Auditor(view, within).run();
}

std::vector<std::string> auditChart(const QChartView& view) {
  std::vector<std::string> faults;
  struct Ink {
    QString text;
    QRectF rect;
  };
  std::vector<Ink> inks;
  for (const QGraphicsItem* item : view.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty()) continue;
    const QString shown = text->toPlainText();
    // Qt Charts ends a label with three dots when it has to shorten it for lack of room, so the
    // ending tells a cut text. A text written with such an ending is reported too.
    if (shown.endsWith(QStringLiteral("...")))
      faults.push_back("\"" + shown.toStdString() + "\" cut");
    // The text's own lines, without the margin its document keeps around them.
    const qreal margin = text->document()->documentMargin();
    // Scene coordinates make items with different parents comparable. With a margin of 4, a
    // rectangle of 40 by 23 shrinks to 32 by 15; without this, labels that merely stand close
    // would count as overlapping.
    inks.push_back({shown, text->sceneBoundingRect().adjusted(margin, margin, -margin, -margin)});
  }
  for (std::size_t i = 0; i < inks.size(); ++i) {
    for (std::size_t k = i + 1; k < inks.size(); ++k) {
      if (inks[i].rect.intersects(inks[k].rect)) {
        faults.push_back("\"" + inks[i].text.toStdString() + "\" over \"" +
                         inks[k].text.toStdString() + "\"");
      }
    }
  }
  return faults;
}

}  // namespace gui_test
