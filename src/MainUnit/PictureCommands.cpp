// "Save picture..." and "Copy picture": the graph as a file, written by the code that writes
// orvex-cli render's files, or on the clipboard.

#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "model/SceneState.h"
#include "picture/PictureFile.h"
#include "picture/PictureFileName.h"
#include "platform/QtCanvas.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>

// The graph is brought up to date first, so that the file holds the picture on the screen.
void TForm1::aSavePictureExecute() {
    SceneState& s = Scene();
    const QString title = QString::fromLatin1(texts::ApplicationTitle);
    if (selectedSideItem(s) == SideItem::About) {
        QMessageBox::information(this, title, QString::fromLatin1(texts::NoPictureOnAbout));
        return;
    }
    const QString path = ChoosePicturePath(SuggestedPicturePath());
    if (path.isEmpty())
        return;
    pictureFolder_ = QFileInfo(path).absolutePath();
    RefreshGraph();
    const std::optional<std::string> failure =
        writePictureFile(s, QFile::encodeName(path).toStdString(), DecimalSeparator());
    if (failure) {
        QMessageBox::warning(
            this, title,
            QString::fromLatin1(texts::CannotSavePicture)
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure->c_str())));
        return;
    }
    ShowReason(QString::fromLatin1(texts::PictureSaved).arg(QFileInfo(path).fileName()));
}

void TForm1::aCopyPictureExecute() {
    RefreshGraph();
    QGuiApplication::clipboard()->setImage(graphCanvas_->Image());
    ShowReason(QString::fromLatin1(texts::PictureCopied));
}

// Named after the equation in the field, in the folder of the last picture of this run, or else
// among the user's pictures.
QString TForm1::SuggestedPicturePath() const {
    QString folder = pictureFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString stem = QString::fromStdString(pictureFileStem(eEq->text().toStdString()));
    const std::string_view extension = PictureFormats.front().extension;
    return QDir(folder).filePath(stem + QLatin1Char('.') +
                                 QString::fromLatin1(extension.data(), int(extension.size())));
}

QString TForm1::AskPicturePath(const QString& suggested) {
    QFileDialog dialog(this, QString::fromLatin1(texts::SavePictureTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const PictureFormat& f : PictureFormats)
        filters << QString::fromStdString(pictureFilter(f));
    dialog.setNameFilters(filters);
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    // A name typed without an extension takes the one of the type chosen.
    const auto suffixOf = [](const PictureFormat& f) {
        return QString::fromLatin1(f.extension.data(), int(f.extension.size()));
    };
    dialog.setDefaultSuffix(suffixOf(PictureFormats.front()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, filters, suffixOf](const QString& filter) {
                const qsizetype k = filters.indexOf(filter);
                if (k >= 0)
                    dialog.setDefaultSuffix(suffixOf(PictureFormats[size_t(k)]));
            });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
