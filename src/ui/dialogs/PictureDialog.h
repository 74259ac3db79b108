// The application's own dialog for choosing a picture file, for desktops that offer none.
#pragma once

#include <QDir>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace ui {

/// Gives platform::PictureChooser its texts and becomes its fallback. The layout is loaded on first use.
class PictureDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands it to the platform layer")
    Q_PROPERTY(bool isOpen MEMBER _isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    /// The folder above, the folders, then the pictures with the newest first; each a `name`, `path` and `picture`.
    Q_PROPERTY(QVariantList entries MEMBER _entries NOTIFY folderChanged)
    Q_PROPERTY(bool hasPictures MEMBER _hasPictures NOTIFY folderChanged)

public:
    /// It belongs to this item, which comes from QML, and appears over its window.
    explicit PictureDialog(QQuickItem *root);
    ~PictureDialog() override;

    QString folder() const { return _folder.path(); }

    /// Enters a folder or chooses a picture.
    Q_INVOKABLE void pick(const QString &path);
    Q_INVOKABLE void cancel() { close({}); }

signals:
    void isOpenChanged();
    void folderChanged();

private:
    void open();
    void close(const QString &chosen);
    void show(const QDir &folder);

    QQuickItem *_root;
    std::unique_ptr<QObject> _layout;
    bool _isOpen = false;
    QDir _folder;
    QVariantList _entries;
    bool _hasPictures = false;
};

} // namespace ui
