#include "kit/Pictures.h"
#include "kit/Pictures_p.h"

#include "platform/FileRef.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QThreadPool>

#include <future>
#include <memory>
#include <vector>

namespace Pictures {

namespace {

class BundlePicture;
std::vector<BundlePicture *> &loadedPictures();

bool &builtInSwitch()
{
    static bool use = true;
    return use;
}

bool useBuiltIn()
{
    return builtInSwitch();
}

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
        for (const QString &path : sourcesIn(folder)) {
            QImage decoded = takeDecoded(path);
            if (decoded.isNull())
                decoded = QImageReader(path).read();
            if (decoded.isNull())
                continue;
            m_picture = std::make_unique<QPixmap>(QPixmap::fromImage(std::move(decoded)));
            loadedPictures().push_back(this);
            return m_picture.get();
        }
        m_pending = {};
        warnMissing(folder);
        return nullptr;
    }

    // Read from the header of the file get() would take, so that a control
    // can lay out around a picture it has not shown yet.
    QSize size() const
    {
        if (m_picture)
            return m_picture->size();
        for (const QString &path : sourcesIn(FileRef::ResourcesFolder())) {
            const QSize found = QImageReader(path).size();
            if (found.isValid())
                return found;
        }
        return {};
    }

    // The decoding of this picture in `folder`, for a worker thread to run,
    // or null when it is kept or already on its way. QImage, unlike QPixmap,
    // may be made on any thread: the worker only decodes, and get() turns the
    // result into the kept picture.
    std::shared_ptr<std::packaged_task<QImage()>> readAhead(const FileRef &folder)
    {
        if (m_picture || m_pending.image.valid())
            return nullptr;
        const QStringList sources = sourcesIn(folder);
        if (sources.isEmpty())
            return nullptr;
        const QString path = sources.first();
        auto decode = std::make_shared<std::packaged_task<QImage()>>([path] { return QImageReader(path).read(); });
        m_pending.path = path;
        m_pending.image = decode->get_future();
        return decode;
    }

    void release()
    {
        m_picture.reset();
        m_pending = {};
    }

private:
    struct Decoding
    {
        QString path;
        std::future<QImage> image;
    };

    // Where this picture may be read, best first: the file of the resources
    // folder, which lets a program replace any picture, then the copy
    // compiled into the kit, so that a program with no such folder (another
    // project's, Designer, an installed one) still draws.
    QStringList sourcesIn(const FileRef &folder) const
    {
        QStringList sources;
        if (folder.Directory()) {
            const FileRef file = folder.Child(m_fileName);
            if (file.Exists() && !file.Directory())
                sources << file.AbsolutePath();
        }
        if (useBuiltIn())
            sources << builtInPath();
        return sources;
    }

    QString builtInPath() const { return QStringLiteral(":/quorvane/pictures/") + m_fileName; }

    // Said once a picture, not at every paint that asks for it again.
    void warnMissing(const FileRef &folder)
    {
        if (m_warned)
            return;
        m_warned = true;
        if (useBuiltIn())
            qWarning("The picture %s was found neither in the folder %s nor among the kit's own pictures (%s)",
                     qPrintable(m_fileName), qPrintable(folder.AbsolutePath()), qPrintable(builtInPath()));
        else
            qWarning("The picture %s was not found in the folder %s", qPrintable(m_fileName),
                     qPrintable(folder.AbsolutePath()));
    }

    // What was decoded ahead for `path`, waiting for it if need be; a null
    // image when nothing was, or when it was for another file.
    QImage takeDecoded(const QString &path)
    {
        Decoding pending = std::move(m_pending);
        m_pending = {};
        if (!pending.image.valid() || pending.path != path)
            return QImage();
        return pending.image.get();
    }

    QString m_fileName;
    std::unique_ptr<QPixmap> m_picture;
    Decoding m_pending;
    bool m_warned = false;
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

#define QV_PICTURES(X)                                                                                                 \
    X(Tessik128x128, "Tessik128x128.png")                                                                              \
    X(Icon128, "Icon128.jpg")                                                                                          \
    X(CanvasSky, "CanvasSky.jpg")                                                                                      \
    X(ArrowDownG12x15, "ArrowDownG12x15.png")                                                                          \
    X(ArrowDownN12x15, "ArrowDownN12x15.png")                                                                          \
    X(ArrowLeftG15x12, "ArrowLeftG15x12.png")                                                                          \
    X(ArrowLeftN15x12, "ArrowLeftN15x12.png")                                                                          \
    X(ArrowRightG15x12, "ArrowRightG15x12.png")                                                                        \
    X(ArrowRightN15x12, "ArrowRightN15x12.png")                                                                        \
    X(ArrowUpG12x15, "ArrowUpG12x15.png")                                                                              \
    X(ArrowUpN12x15, "ArrowUpN12x15.png")                                                                              \
    X(IconCopy28x28, "IconCopy28x28.jpg")                                                                              \
    X(IconPasteDisabled28x28, "IconPasteDisabled28x28.jpg")                                                            \
    X(IconPasteEnabled28x28, "IconPasteEnabled28x28.jpg")                                                              \
    X(LineBottom, "LineBottom.png")                                                                                    \
    X(LineHorM, "LineHorM.png")                                                                                        \
    X(LineLeft, "LineLeft.png")                                                                                        \
    X(LineRight, "LineRight.png")                                                                                      \
    X(LineTop, "LineTop.png")                                                                                          \
    X(LineVerM, "LineVerM.png")                                                                                        \
    X(PointeurDown, "PointeurDown.png")                                                                                \
    X(PointeurDownOn, "PointeurDownOn.png")                                                                            \
    X(PointeurLeft, "PointeurLeft.png")                                                                                \
    X(PointeurLeftOn, "PointeurLeftOn.png")                                                                            \
    X(PointeurRight, "PointeurRight.png")                                                                              \
    X(PointeurRightOn, "PointeurRightOn.png")                                                                          \
    X(PointeurUp, "PointeurUp.png")                                                                                    \
    X(PointeurUpOn, "PointeurUpOn.png")                                                                                \
    X(RButtonBlue, "RButtonBlue.png")                                                                                  \
    X(RButtonBlueButterfly, "RButtonBlueButterfly.png")                                                                \
    X(RButtonWithArrow, "RButtonWithArrow.png")                                                                        \
    X(RButtonYingYang, "RButtonYingYang.png")

namespace {

#define QV_BUNDLE(name, file)                                                                                          \
    BundlePicture &name##Bundle()                                                                                      \
    {                                                                                                                  \
        static BundlePicture picture(file);                                                                            \
        return picture;                                                                                                \
    }
QV_PICTURES(QV_BUNDLE)
#undef QV_BUNDLE

} // namespace

#define QV_ACCESSOR(name, file)                                                                                        \
    const QPixmap *name()                                                                                              \
    {                                                                                                                  \
        return name##Bundle().get();                                                                                   \
    }
QV_PICTURES(QV_ACCESSOR)
#undef QV_ACCESSOR

namespace {

struct AccessorBundle
{
    Accessor accessor;
    BundlePicture &(*bundle)();
};

#define QV_ENTRY(name, file) {&name, &name##Bundle},
const AccessorBundle kBundles[] = {QV_PICTURES(QV_ENTRY)};
#undef QV_ENTRY

} // namespace

#undef QV_PICTURES

void setBuiltInPicturesForTests(bool use)
{
    builtInSwitch() = use;
}

QSize SizeOf(Accessor accessor)
{
    for (const AccessorBundle &entry : kBundles)
        if (entry.accessor == accessor)
            return entry.bundle().size();
    return {};
}

void ReadAhead(std::initializer_list<Accessor> accessors)
{
    const FileRef folder = FileRef::ResourcesFolder();
    std::vector<std::shared_ptr<std::packaged_task<QImage()>>> decodes;
    for (const Accessor accessor : accessors)
        for (const AccessorBundle &entry : kBundles)
            if (entry.accessor == accessor)
                if (auto decode = entry.bundle().readAhead(folder))
                    decodes.push_back(std::move(decode));
    if (decodes.empty())
        return;
    // One worker takes them in the order given: starting a thread costs the
    // caller more than decoding a picture costs the worker, and the first
    // picture is wanted only once the window is being built.
    QThreadPool::globalInstance()->start([decodes] {
        for (const auto &decode : decodes)
            (*decode)();
    });
}

} // namespace Pictures
