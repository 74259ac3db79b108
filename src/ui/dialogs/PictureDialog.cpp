#include "ui/dialogs/PictureDialog.h"

#include "common/utils/Assign.h"
#include "common/utils/LocalizationUtils.h"
#include "platform/Folders.h"
#include "platform/LifeCycle.h"
#include "platform/PictureChooser.h"
#include "ui/engine/Layouts.h"
#include "ui/icons/IconSet.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQuickItem>

namespace ui {
namespace {

using common::LocalizationUtils::getString;
using platform::LifeCycle;
using platform::PictureChooser;

QVariantMap entry(const QString &name, const QFileInfo &file, const QUrl &picture)
{
    return {{"name", name}, {"path", QDir::cleanPath(file.absoluteFilePath())}, {"picture", picture}};
}

QStringList picturePatterns()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append("*." + format);
    return patterns;
}

} // namespace

PictureDialog::PictureDialog(QQuickItem *root) : QObject(root), _root(root), _folder(platform::Folders::pictures())
{
    PictureChooser *chooser = PictureChooser::getInstance();
    chooser->setTexts({getString("pictureDialog.title"), getString("pictureDialog.pictures")});
    chooser->setFallback([this] { open(); });
}

PictureDialog::~PictureDialog()
{
    if (PictureChooser *chooser = PictureChooser::existingInstance())
        chooser->setFallback({});
    if (LifeCycle *lifeCycle = LifeCycle::existingInstance(); lifeCycle && _isOpen)
        lifeCycle->setBackHandler({});
}

void PictureDialog::open()
{
    show(_folder.exists() ? _folder : QDir::home());
    if (!_layout) {
        QQmlComponent component(qmlEngine(_root), layoutUrlOf(staticMetaObject));
        _layout.reset(component.createWithInitialProperties(
            {{"dialog", QVariant::fromValue(this)}, {"parent", QVariant::fromValue(_root)}}));
    }
    LifeCycle::getInstance()->setBackHandler([this] { cancel(); });
    common::assign(this, _isOpen, true, &PictureDialog::isOpenChanged);
}

void PictureDialog::close(const QString &chosen)
{
    LifeCycle::getInstance()->setBackHandler({});
    if (common::assign(this, _isOpen, false, &PictureDialog::isOpenChanged))
        PictureChooser::getInstance()->finish(chosen);
}

void PictureDialog::pick(const QString &path)
{
    if (QFileInfo(path).isDir())
        show(path);
    else
        close(path);
}

void PictureDialog::show(const QDir &folder)
{
    _folder = folder.path(); // without what a QDir remembers of its files
    _entries.clear();
    if (!_folder.isRoot())
        _entries << entry(getString("pictureDialog.up"), QFileInfo(_folder, ".."), IconSet::source("picture/FolderUp"));
    for (const QFileInfo &inner : _folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::LocaleAware))
        _entries << entry(inner.fileName(), inner, IconSet::source("picture/Folder"));

    const QFileInfoList pictures = _folder.entryInfoList(picturePatterns(), QDir::Files | QDir::Readable, QDir::Time);
    for (const QFileInfo &picture : pictures)
        _entries << entry(picture.fileName(), picture, QUrl::fromLocalFile(picture.absoluteFilePath()));
    _hasPictures = !pictures.isEmpty();
    emit folderChanged();
}

} // namespace ui
