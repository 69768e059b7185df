#include "kit/Pictures.h"

#include "platform/FileRef.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace Pictures {

namespace {

class BundlePicture;
std::vector<BundlePicture *> &loadedPictures();

// One picture of the family: its file name and, once read, the picture itself.
class BundlePicture
{
public:
    explicit BundlePicture(const char *fileName)
        : m_fileName(QString::fromLatin1(fileName))
    {
    }

    const QPixmap *get()
    {
        if (m_picture)
            return m_picture.get();
        const FileRef folder = FileRef::ResourcesFolder();
        if (!folder.Directory())
            return nullptr;
        const FileRef file = folder.Child(m_fileName);
        QPixmap loaded;
        if (!file.Exists() || !loaded.load(file.AbsolutePath()))
            return nullptr;
        m_picture = std::make_unique<QPixmap>(std::move(loaded));
        loadedPictures().push_back(this);
        return m_picture.get();
    }

    void release() { m_picture.reset(); }

private:
    QString m_fileName;
    std::unique_ptr<QPixmap> m_picture;
};

// Pixmaps must not outlive the application object, so they are let go with it.
void releaseAll()
{
    for (BundlePicture *picture : loadedPictures())
        picture->release();
    loadedPictures().clear();
}

std::vector<BundlePicture *> &loadedPictures()
{
    static std::vector<BundlePicture *> pictures;
    static const bool registered = [] {
        qAddPostRoutine(&releaseAll);
        return true;
    }();
    Q_UNUSED(registered);
    return pictures;
}

} // namespace

#define QV_PICTURE(name, file)                                                                                         \
    const QPixmap *name()                                                                                              \
    {                                                                                                                  \
        static BundlePicture picture(file);                                                                            \
        return picture.get();                                                                                          \
    }

QV_PICTURE(Tessik128x128, "Tessik128x128.png")
QV_PICTURE(Icon128, "Icon128.jpg")
QV_PICTURE(CanvasSky, "CanvasSky.jpg")
QV_PICTURE(ArrowDownG12x15, "ArrowDownG12x15.png")
QV_PICTURE(ArrowDownN12x15, "ArrowDownN12x15.png")
QV_PICTURE(ArrowLeftG15x12, "ArrowLeftG15x12.png")
QV_PICTURE(ArrowLeftN15x12, "ArrowLeftN15x12.png")
QV_PICTURE(ArrowRightG15x12, "ArrowRightG15x12.png")
QV_PICTURE(ArrowRightN15x12, "ArrowRightN15x12.png")
QV_PICTURE(ArrowUpG12x15, "ArrowUpG12x15.png")
QV_PICTURE(ArrowUpN12x15, "ArrowUpN12x15.png")
QV_PICTURE(IconCopy28x28, "IconCopy28x28.jpg")
QV_PICTURE(IconPasteDisabled28x28, "IconPasteDisabled28x28.jpg")
QV_PICTURE(IconPasteEnabled28x28, "IconPasteEnabled28x28.jpg")
QV_PICTURE(LineBottom, "LineBottom.png")
QV_PICTURE(LineHorM, "LineHorM.png")
QV_PICTURE(LineLeft, "LineLeft.png")
QV_PICTURE(LineRight, "LineRight.png")
QV_PICTURE(LineTop, "LineTop.png")
QV_PICTURE(LineVerM, "LineVerM.png")
QV_PICTURE(PointeurDown, "PointeurDown.png")
QV_PICTURE(PointeurDownOn, "PointeurDownOn.png")
QV_PICTURE(PointeurLeft, "PointeurLeft.png")
QV_PICTURE(PointeurLeftOn, "PointeurLeftOn.png")
QV_PICTURE(PointeurRight, "PointeurRight.png")
QV_PICTURE(PointeurRightOn, "PointeurRightOn.png")
QV_PICTURE(PointeurUp, "PointeurUp.png")
QV_PICTURE(PointeurUpOn, "PointeurUpOn.png")
QV_PICTURE(RButtonBlue, "RButtonBlue.png")
QV_PICTURE(RButtonBlueButterfly, "RButtonBlueButterfly.png")
QV_PICTURE(RButtonWithArrow, "RButtonWithArrow.png")
QV_PICTURE(RButtonYingYang, "RButtonYingYang.png")

#undef QV_PICTURE

} // namespace Pictures
