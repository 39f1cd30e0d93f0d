// The folder list: the folders of the chosen drive as a tree; the highlighted entry is
// the control's folder. The file system model exists only while the list has a drive
// (while its dialog is open) and watches nothing: a folder that another program makes
// or removes meanwhile never moves the rows under the user's pointer, and an idle
// program spends nothing on change events.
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
    w()->header()->hide();
    // Long folder names scroll sideways instead of being cut.
    w()->header()->setStretchLastSection(false);
    w()->setSelectionMode(QAbstractItemView::SingleSelection);
  }

 protected:
  void showState() override {
    showRoot();
    if (model_ == nullptr) return;
    // The model reads its root path first and in full: the chosen folder, whose
    // subfolders stand below it. The tree itself still starts at the drive.
    const QModelIndex index =
        c().folder().empty() ? QModelIndex() : model_->setRootPath(modelPath(c().folder()));
    if (index.isValid() && w()->currentIndex() == index) return;
    applying_ = true;
    if (!index.isValid()) {
      w()->selectionModel()->clearCurrentIndex();
      w()->clearSelection();
    } else {
      // Only the way to the folder is unfolded, and the folder itself.
      for (QModelIndex up = index.parent(); up.isValid() && up != w()->rootIndex();
           up = up.parent()) {
        w()->expand(up);
      }
      w()->expand(index);
      w()->setCurrentIndex(index);
      w()->scrollTo(index);
    }
    applying_ = false;
  }

 private:
  // The model made for the drive the list shows, or dropped when it shows none.
  void showRoot() {
    const QString root = c().root().empty() ? QString() : modelPath(c().root());
    if (root == root_ && (model_ != nullptr) == !root.isEmpty()) return;
    root_ = root;
    applying_ = true;
    QItemSelectionModel* selection = w()->selectionModel();
    w()->setModel(nullptr);
    delete selection;
    delete model_;
    model_ = nullptr;
    applying_ = false;
    if (root.isEmpty()) return;
    model_ = new QFileSystemModel(w());
    model_->setOption(QFileSystemModel::DontWatchForChanges);
    model_->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    w()->setModel(model_);
    w()->setRootIndex(model_->index(root));
    for (int column = 1; column < model_->columnCount(); ++column) w()->hideColumn(column);
    w()->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A single click (or the keys) highlights a folder, and that is the choice.
    QObject::connect(w()->selectionModel(), &QItemSelectionModel::currentChanged, context(),
                     [this](const QModelIndex& current) {
                       if (applying_ || !current.isValid() || model_ == nullptr) return;
                       perform(ui::Action{.kind = ui::ActionKind::Folder,
                                          .text = fromQt(model_->filePath(current))});
                     });
  }

  QFileSystemModel* model_ = nullptr;
  QString root_;
  bool applying_ = false;  // a change of the model or the highlight by code
};

}  // namespace

std::unique_ptr<Binder> makeFolderListBinder(ui::FolderList& c, FormView& v, QWidget* parent) {
  return std::make_unique<FolderListBinder>(c, v, parent);
}

}  // namespace gui
