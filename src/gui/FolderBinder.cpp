// The folder list: the folders of the file system as a tree; the highlighted entry is
// the control's folder.
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include "gui/BinderKinds.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

// A folder as the file system model names it: no separator at the end but the root's.
QString modelPath(const std::string& folder) {
  QString path = QDir::fromNativeSeparators(toQt(folder));
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

class FolderListBinder : public WidgetBinder<QTreeView, ui::FolderList> {
 public:
  FolderListBinder(ui::FolderList& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QTreeView(parent)) {
    model_ = new QFileSystemModel(w());
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    model_->setRootPath(QDir::rootPath());
    w()->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) w()->hideColumn(column);
    w()->header()->hide();
    // Long folder names scroll sideways instead of being cut.
    w()->header()->setStretchLastSection(false);
    w()->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    w()->setSelectionMode(QAbstractItemView::SingleSelection);
    // A single click (or the keys) highlights a folder, and that is the choice.
    QObject::connect(w()->selectionModel(), &QItemSelectionModel::currentChanged, context(),
                     [this](const QModelIndex& current) {
                       if (applying_ || !current.isValid()) return;
                       perform(ui::Action{.kind = ui::ActionKind::Folder,
                                          .text = fromQt(model_->filePath(current))});
                     });
  }

 protected:
  void showState() override {
    const QModelIndex index = model_->index(modelPath(c().folder()));
    if (index.isValid() && w()->currentIndex() == index) return;
    applying_ = true;
    if (!index.isValid()) {
      w()->selectionModel()->clearCurrentIndex();
      w()->clearSelection();
    } else {
      // The folder opens with its subfolders below it, its parents unfolded above.
      for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) w()->expand(up);
      w()->expand(index);
      w()->setCurrentIndex(index);
      w()->scrollTo(index);
    }
    applying_ = false;
  }

 private:
  QFileSystemModel* model_ = nullptr;
  bool applying_ = false;  // a change of the highlight by code
};

}  // namespace

std::unique_ptr<Binder> makeFolderListBinder(ui::FolderList& c, FormView& v, QWidget* parent) {
  return std::make_unique<FolderListBinder>(c, v, parent);
}

}  // namespace gui
