// The update check's readers of a web page: the page's bytes as text, its
// title, the version the title names and the comparison of two versions.
#include "FuzzCheck.h"

#include "dialogs/PageLoader.h"
#include "dialogs/UpdateDlg.h"
#include "platform/TextFunctions.h"
#include "shell/App.h"

#include <QRegularExpression>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A title is one line of plain text: no control or format characters, not
// even behind escapes, single blanks between words and none at either end, at
// most the cap, no half of a surrogate pair.
void checkTitle(const QString &title)
{
    const QString context = QStringLiteral("title \"%1\"").arg(title.left(300));
    FUZZ_CHECK(title.size() <= PageLoader::MaxTitleLength, context);
    FUZZ_CHECK(Fw::withoutDirectionControls(title) == title, context);
    FUZZ_CHECK(title == title.trimmed(), context);
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        FUZZ_CHECK(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format, context);
        FUZZ_CHECK(!c.isSpace() || (c == u' ' && i > 0 && !title.at(i - 1).isSpace()), context);
        if (c.isHighSurrogate())
            FUZZ_CHECK(i + 1 < title.size() && title.at(i + 1).isLowSurrogate(), context);
        if (c.isLowSurrogate())
            FUZZ_CHECK(i > 0 && title.at(i - 1).isHighSurrogate(), context);
    }
}

void checkComparison(const QString &a, const QString &b)
{
    const UpdateDlg::VersionComparison ab = UpdateDlg::CompareVersions(a, b);
    const UpdateDlg::VersionComparison ba = UpdateDlg::CompareVersions(b, a);
    const QString context = QStringLiteral("\"%1\" and \"%2\"").arg(a.left(100), b.left(100));
    FUZZ_CHECK(ab.Valid == ba.Valid, context);
    FUZZ_CHECK(!(ab.Newer && ba.Newer), context + QStringLiteral(": each is older than the other"));
    FUZZ_CHECK(ab.Valid || !ab.Newer, context);
    FUZZ_CHECK(!UpdateDlg::CompareVersions(a, a).Newer, context + QStringLiteral(": older than itself"));
    // Only pairs of three-field versions are compared, and three fields of
    // at most MaxVersionDigits digits each always are.
    const QString dot = QStringLiteral(".");
    const auto plainFields = [&dot](const QString &version) {
        static const QRegularExpression plain(QStringLiteral("^[0-9]{1,%1}$").arg(UpdateDlg::MaxVersionDigits));
        for (int field = 1; field <= 3; ++field) {
            if (!plain.match(Fw::NthField(version, dot, field)).hasMatch())
                return false;
        }
        return true;
    };
    const bool threeFields = Fw::CountFields(a, dot) == 3 && Fw::CountFields(b, dot) == 3;
    FUZZ_CHECK(!ab.Valid || threeFields, context);
    if (threeFields && plainFields(a) && plainFields(b))
        FUZZ_CHECK(ab.Valid, context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string contentType = in.ConsumeRandomLengthString(48);
    const std::string first = in.ConsumeRandomLengthString(32);
    const std::string other = in.ConsumeRandomLengthString(32);
    const std::string page = in.ConsumeRemainingBytesAsString();

    const QString html = PageLoader::DecodePage(QByteArray(page.data(), qsizetype(page.size())),
                                                QByteArray(contentType.data(), qsizetype(contentType.size())));
    checkComparison(QString::fromUtf8(first.data(), qsizetype(first.size())),
                    QString::fromUtf8(other.data(), qsizetype(other.size())));
    const std::optional<QString> title = PageLoader::TitleOf(html);
    if (!title)
        return 0;
    checkTitle(*title);
    const QString version = UpdateDlg::VersionFromTitle(*title);
    FUZZ_CHECK(version.isEmpty() || title->contains(version), QStringLiteral("\"%1\" from \"%2\"").arg(version, *title));
    (void)UpdateDlg::IsVersion(version);
    checkComparison(App::ShortVersion(), version);
    checkComparison(version, QString::fromUtf8(other.data(), qsizetype(other.size())));
    return 0;
}
