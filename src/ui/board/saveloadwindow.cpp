/*
 * Takes a file name, typed or picked, and hands the full path out through chosen; it reads and
 * writes no race itself. showForSave() and showForLoad() set the mode and texts and fill the name
 * box, but do not themselves show the window. One of them must run first, because the constructor
 * leaves both labels on the same place and the OK button without a caption. browse() only fills
 * the box, so OK still has to be pressed, and accept() emits the path without closing the window.
 */
#include "saveloadwindow.h"

#include "common/fonts.h"
#include "common/pictures.h"
#include "common/twips.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

namespace {
QString filter()
{
    // The extension brings its own dot, so the pattern becomes *.buz.
    return SaveLoadWindow::tr("Гонки Бузилок (*%1)").arg(QLatin1String(SaveLoadWindow::kExtension));
}
} // namespace

SaveLoadWindow::SaveLoadWindow(QWidget* parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("saveLoadWindow"));
    setWindowIcon(pictures::windowIcon());
    setFont(uiFont(8.25));

    saveLabel_ = new QLabel(tr("Имя файла, в который будет сохранена гонка:"), this);
    loadLabel_ = new QLabel(tr("Имя файла, из которого будет загружена гонка:"), this);
    for (QLabel* l : {saveLabel_, loadLabel_}) {
        l->setTextFormat(Qt::PlainText);
        placeTw(l, 120, 120, 5415, 255);
    }
    name_ = new QLineEdit(this);
    name_->setAccessibleName(tr("Имя файла"));
    placeTw(name_, 120, 420, 4095, 315);
    auto* browse = new QPushButton(tr("Обзор..."), this);
    browse->setAutoDefault(false);
    placeTw(browse, 4320, 405, 1215, 345);

    ok_ = new QPushButton(this);
    // The other two buttons have autoDefault off so that they do not take over this role when they
    // get the focus.
    ok_->setDefault(true);
    placeTw(ok_, 2880, 960, 1215, 375);
    auto* cancel = new QPushButton(tr("Отмена"), this);
    cancel->setAutoDefault(false);
    placeTw(cancel, 4320, 960, 1215, 375);
    setFixedSize(px(5655), px(1455));

    connect(browse, &QPushButton::clicked, this, &SaveLoadWindow::browse);
    connect(ok_, &QPushButton::clicked, this, &SaveLoadWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void SaveLoadWindow::showForSave(const QString& name)
{
    // browse() and accept() read this flag later, so both follow the latest call.
    saving_ = true;
    setWindowTitle(tr("Сохранить игру"));
    loadLabel_->hide();
    saveLabel_->show();
    ok_->setText(tr("Сохранить"));
    offer(name);
}

void SaveLoadWindow::showForLoad(const QString& name)
{
    saving_ = false;
    setWindowTitle(tr("Загрузить игру"));
    saveLabel_->hide();
    loadLabel_->show();
    ok_->setText(tr("Загрузить"));
    offer(name);
}

void SaveLoadWindow::offer(const QString& name)
{
    // Selected whole: a name typed replaces it, End or a click keeps it to be edited.
    name_->setText(name);
    name_->selectAll();
    name_->setFocus();
}

// When saving, "race" becomes race.buz in the current folder. When loading, a plain file called
// race wins, and race.buz is meant only if there is none. "race.old" has a suffix and is kept in
// both cases, and an absolute path keeps its folder.
QString SaveLoadWindow::fileFor(const QString& typed, bool saving)
{
    const QString name = QDir::current().absoluteFilePath(typed.trimmed());
    const QFileInfo asTyped(name);
    // A folder of that name is no save: the name then means the file with the extension.
    if (!asTyped.suffix().isEmpty() || (!saving && asTyped.exists() && !asTyped.isDir())) {
        return name;
    }
    return name + QLatin1String(kExtension);
}

void SaveLoadWindow::browse()
{
    // Not modal to the whole program, and no loop of its own: the choice comes back through
    // fileSelected.
    auto* picker = new QFileDialog(this, windowTitle(), QDir::currentPath(), filter());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    picker->setFileMode(saving_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // mid(1) drops the dot, giving "buz".
    picker->setDefaultSuffix(QString::fromLatin1(kExtension).mid(1));
    picker->setOption(QFileDialog::DontConfirmOverwrite); // the game asks when it saves
    connect(picker, &QFileDialog::fileSelected, this, [this](const QString& file) {
        const QString relative = QDir::current().relativeFilePath(file);
        // A file below the current folder is shown briefly, as in saves/a.buz; one outside would
        // start with ".." and is shown with its full path. fileFor() resolves both forms.
        name_->setText(relative.startsWith(QLatin1String("..")) ? file : relative);
    });
    picker->open();
}

void SaveLoadWindow::accept()
{
    // A name of blanks alone counts as empty: nothing is emitted and the box gets the focus back.
    if (name_->text().trimmed().isEmpty()) {
        name_->setFocus();
        return;
    }
    emit chosen(fileFor(name_->text(), saving_));
}

} // namespace ui
