#include "dialogs/PageLoader.h"

#include "platform/TextFunctions.h"
#include "shell/NetworkModule.h"

// For the network's error numbers only: the network library itself is loaded
// with the network module, at the first page.
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>

namespace {

// The page-level texts of a failed load, shown in the update dialog's box:
// %1 (and %2 in the network's failure) stand for outside text, the other
// markers for the program's own (see message()).
constexpr const char *kSchemeRefused = "Only web pages (http or https) are loaded, not %1";
constexpr const char *kRedirectRefused = "The site sent the page on to %1, which is not loaded.";
constexpr const char *kTooManyRedirects = "The site sends the page %1 round in circles.";
constexpr const char *kPageTooLarge = "The page %1 is larger than %2 KB.";
constexpr const char *kDeadlinePassed = "The page %1 did not arrive within %2 seconds.";
constexpr const char *kNetworkFailure = "The page %1 could not be loaded: %2";
constexpr const char *kNoNetworkModule = "The page %1 could not be loaded: the program's network module is missing.";

// Enough raw text for any title that survives the cut, entities included.
constexpr qsizetype kMaxRawTitle = 16 * PageLoader::MaxTitleLength;
// A numeric reference longer than this names no character anyway.
constexpr int kMaxReferenceDigits = 8;

struct NamedEntity {
    const char16_t *name;
    char16_t character;
};

constexpr NamedEntity kNamedEntities[] = {
    {u"amp", u'&'},     {u"lt", u'<'},      {u"gt", u'>'},      {u"quot", u'"'},    {u"apos", u'\''},
    {u"nbsp", u'\u00A0'}, {u"copy", u'\u00A9'}, {u"reg", u'\u00AE'}, {u"trade", u'\u2122'},
    {u"hellip", u'\u2026'}, {u"ndash", u'\u2013'}, {u"mdash", u'\u2014'},
};

bool startsWithTag(QStringView html, qsizetype at, QStringView tag)
{
    // "<title" must be followed by the end of the name, so that "<titles>" is no title.
    if (!html.mid(at).startsWith(tag, Qt::CaseInsensitive))
        return false;
    const qsizetype next = at + tag.size();
    if (next >= html.size())
        return true;
    const QChar c = html.at(next);
    return c == u'>' || c == u'/' || c.isSpace();
}

// Where the raw text of a script or style element ends, so that a "<title>"
// written inside a script is not taken for the page's title.
qsizetype skipRawText(QStringView html, qsizetype at, QStringView closing)
{
    const qsizetype end = html.indexOf(closing, at, Qt::CaseInsensitive);
    return end < 0 ? html.size() : end;
}

void appendCodePoint(QString &out, char32_t value)
{
    const bool valid = value != 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (!valid) {
        out += QChar(QChar::ReplacementCharacter);
        return;
    }
    const char32_t one[1] = {value};
    out += QString::fromUcs4(one, 1);
}

// Reads "&#65;", "&#x41;" at `at` (which points at '&'); returns the length read, 0 when it is none.
qsizetype readNumericReference(QStringView text, qsizetype at, QString &out)
{
    qsizetype i = at + 2;
    int base = 10;
    if (i < text.size() && (text.at(i) == u'x' || text.at(i) == u'X')) {
        base = 16;
        ++i;
    }
    char32_t value = 0;
    int digits = 0;
    bool tooLong = false;
    while (i < text.size()) {
        const char16_t c = text.at(i).unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            break;
        if (++digits > kMaxReferenceDigits)
            tooLong = true;
        else
            value = value * char32_t(base) + char32_t(d);
        ++i;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && text.at(i) == u';')
        ++i;
    appendCodePoint(out, tooLong ? 0 : value);
    return i - at;
}

qsizetype readNamedReference(QStringView text, qsizetype at, QString &out)
{
    for (const NamedEntity &entity : kNamedEntities) {
        const QStringView name(entity.name);
        const qsizetype end = at + 1 + name.size();
        if (end < text.size() && text.mid(at + 1, name.size()) == name && text.at(end) == u';') {
            out += QChar(entity.character);
            return name.size() + 2;
        }
    }
    return 0;
}

// The title as one line: format characters dropped, runs of white space and
// control characters as one blank between words, none at either end, cut at
// the limit. Half of a surrogate pair (a page can hold one, a decoder can
// make one) is no character: it becomes U+FFFD.
QString oneLine(QStringView text)
{
    QString out;
    out.reserve(qMin(text.size(), qsizetype(PageLoader::MaxTitleLength) + 2));
    bool pendingBlank = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Format)
            continue;
        if (QChar::isSpace(code) || category == QChar::Other_Control) {
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank) {
            out += u' ';
            pendingBlank = false;
        }
        appendCodePoint(out, code);
        // One character beyond the limit tells the cut that the title went on.
        if (out.size() > PageLoader::MaxTitleLength)
            break;
    }
    return PageLoader::CutText(out, PageLoader::MaxTitleLength);
}

// The direction controls go as from any outside text in a message, escaped
// ones too, and the other invisible formatting characters with them, since
// the title ends up in a one-line label.
QString tidyTitle(const QString &raw)
{
    // Dropping a format character can join the halves of an escaped direction
    // control ("%E2%80%A", a soft hyphen, "E"), and dropping a control can
    // bring two blanks together: both are done again until neither changes
    // the title, which only ever gets shorter.
    QString title = oneLine(Fw::withoutDirectionControls(raw));
    for (QString clean = Fw::withoutDirectionControls(title); clean != title;
         clean = Fw::withoutDirectionControls(title))
        title = oneLine(clean);
    return title;
}

QByteArray charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (const QByteArray &part : parts) {
        const QByteArray item = part.trimmed();
        if (item.size() > 8 && item.left(8).toLower() == "charset=") {
            QByteArray name = item.mid(8).trimmed();
            if (name.size() >= 2 && (name.startsWith('"') || name.startsWith('\'')))
                name = name.mid(1, name.size() - 2);
            return name;
        }
    }
    return {};
}

QString seconds(int milliseconds)
{
    return Fw::Str(milliseconds / 1000.0);
}

// A failed load's message: the program's words whole, the addresses and
// what the network said cut so that it keeps to one line of the box.
QString message(const char *pattern, const QStringList &outside, const QStringList &own = {})
{
    return PageLoader::FillIn(QString::fromLatin1(pattern), outside, own, PageLoader::MaxMessageLength);
}

// The number of the marker "%1" to "%9" at `at`, when it names one of
// `texts` texts; 0 for anything else.
int markerAt(QStringView pattern, qsizetype at, qsizetype texts)
{
    if (pattern.at(at) != u'%' || at + 1 >= pattern.size())
        return 0;
    const char16_t digit = pattern.at(at + 1).unicode();
    if (digit < u'1' || digit > u'9' || digit - u'0' > texts)
        return 0;
    return digit - u'0';
}

// The length each text may keep when `room` characters are shared out among
// texts of the given lengths, each written uses[i] times. Shortest first:
// a text within its fair share keeps its length and leaves the rest of its
// share to the longer texts after it.
QList<qsizetype> shareOut(const QList<qsizetype> &lengths, const QList<qsizetype> &uses, qsizetype room)
{
    QList<qsizetype> kept(lengths.size(), 0);
    QList<qsizetype> order;
    qsizetype usesLeft = 0;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        if (uses.at(i) > 0) {
            order.append(i);
            usesLeft += uses.at(i);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&lengths](qsizetype a, qsizetype b) { return lengths.at(a) < lengths.at(b); });
    qsizetype left = qMax(qsizetype(0), room);
    for (const qsizetype i : std::as_const(order)) {
        kept[i] = qMin(lengths.at(i), left / usesLeft);
        left -= kept.at(i) * uses.at(i);
        usesLeft -= uses.at(i);
    }
    return kept;
}

} // namespace

PageLoader::PageLoader(QObject *parent)
    : QObject(parent)
    , m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        fail(DeadlinePassed, message(kDeadlinePassed, {m_address}, {seconds(m_deadlineMs)}));
    });
}

PageLoader::~PageLoader()
{
    release();
}

bool PageLoader::IsWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

void PageLoader::Load(const QString &address)
{
    Stop();
    m_address = address;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!IsWebAddress(url)) {
        failLater(SchemeRefused, message(kSchemeRefused, {address}));
        return;
    }
    if (!m_fetch) {
        if (NetworkModule *module = NetworkModule::Loaded())
            m_fetch = module->NewPageFetch();
    }
    if (!m_fetch) {
        failLater(NoNetworkModule, message(kNoNetworkModule, {address}));
        return;
    }
    m_redirects = 0;
    request(url);
    m_deadline->start(m_deadlineMs);
}

void PageLoader::request(const QUrl &url)
{
    m_current = url;
    PageFetch::Handlers handlers;
    handlers.announced = [this](qint64 length) { onMetaData(length); };
    handlers.received = [this](const QByteArray &part) { onReadyRead(part); };
    handlers.finished = [this](const QByteArray &rest, const PageFetch::Answer &answer) { onFinished(rest, answer); };
    m_fetch->Get(url, std::move(handlers));
}

void PageLoader::Stop()
{
    ++m_generation;
    release();
}

void PageLoader::StopDeadline()
{
    m_deadline->stop();
}

bool PageLoader::IsLoading() const
{
    return m_fetch && m_fetch->Busy();
}

void PageLoader::release()
{
    m_deadline->stop();
    m_data.clear();
    dropReply();
}

void PageLoader::dropReply()
{
    // Nothing of this load may reach us any more.
    if (m_fetch)
        m_fetch->Abort();
}

void PageLoader::fail(int code, const QString &message)
{
    ++m_generation;
    release();
    emit Error(code, message);
}

void PageLoader::failLater(int code, const QString &message)
{
    // A refusal is told from the event loop like any other outcome, so the
    // caller's Load() returns before anything reacts to it.
    const quint64 generation = ++m_generation;
    QTimer::singleShot(0, this, [this, generation, code, message] {
        if (generation == m_generation)
            emit Error(code, message);
    });
}

void PageLoader::failTooLarge()
{
    fail(PageTooLarge, message(kPageTooLarge, {m_address}, {QString::number(m_maxBytes / 1024)}));
}

void PageLoader::onMetaData(qint64 length)
{
    if (length > m_maxBytes)
        failTooLarge();
}

void PageLoader::onReadyRead(const QByteArray &part)
{
    m_data += part;
    if (m_data.size() > m_maxBytes)
        failTooLarge();
}

void PageLoader::followRedirect(const QByteArray &location)
{
    const QUrl target = m_current.resolved(QUrl::fromEncoded(location));
    const bool downgrade = m_current.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                           && target.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    if (!IsWebAddress(target) || downgrade) {
        const QString shown = target.isValid() ? target.toString() : QString::fromLatin1(location);
        fail(RedirectRefused, message(kRedirectRefused, {shown}));
        return;
    }
    if (++m_redirects > MaxRedirects) {
        fail(QNetworkReply::TooManyRedirectsError, message(kTooManyRedirects, {m_address}));
        return;
    }
    m_data.clear();
    dropReply();
    // The deadline runs on: it is for the whole chain.
    request(target);
}

void PageLoader::onFinished(const QByteArray &rest, const PageFetch::Answer &answer)
{
    m_data += rest;
    if (m_data.size() > m_maxBytes) {
        failTooLarge();
        return;
    }
    // A server's answer with an error status is a page all the same (its
    // title tells "Not Found"); only a load that brought no answer is an error.
    const auto error = QNetworkReply::NetworkError(answer.error);
    const int status = answer.status;
    if (!answer.hasStatus || status < 200 || status > 599) {
        fail(error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error,
             message(kNetworkFailure, {m_address, answer.errorString}));
        return;
    }
    if (status >= 300 && status < 400 && answer.hasLocation) {
        followRedirect(answer.location);
        return;
    }
    const bool statusError = (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
                             || error == QNetworkReply::ProtocolInvalidOperationError
                             || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    if (error != QNetworkReply::NoError && !statusError) {
        fail(error, message(kNetworkFailure, {m_address, answer.errorString}));
        return;
    }

    const QString html = DecodePage(m_data, answer.contentType);
    // The requested text itself when the page stayed where it was asked for,
    // so the caller can compare it with what it asked.
    const QString address = answer.url == QUrl(m_address.trimmed(), QUrl::StrictMode) ? m_address
                                                                                         : answer.url.toString();
    ++m_generation;
    release();
    if (const std::optional<QString> title = TitleOf(html))
        emit TitleChanged(*title);
    emit DocumentComplete(address, html);
}

QString PageLoader::CutText(QStringView text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text.toString();
    qsizetype end = qMax(qsizetype(0), maxLength);
    // Half a surrogate pair is no character.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.first(end).toString();
}

QString PageLoader::FillIn(QStringView pattern, const QStringList &outside, const QStringList &own,
                          qsizetype maxLength)
{
    // Measured and cut as they will be shown.
    QStringList shown;
    for (const QString &text : outside)
        shown.append(Fw::withoutDirectionControls(text));
    const qsizetype texts = shown.size() + own.size();
    const auto textOf = [&](int marker) -> const QString & {
        return marker <= shown.size() ? shown.at(marker - 1) : own.at(marker - 1 - shown.size());
    };

    // What is never cut, and how often each outside text is written.
    qsizetype fixed = 0;
    QList<qsizetype> uses(outside.size(), 0);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int marker = markerAt(pattern, i, texts);
        if (marker == 0) {
            ++fixed;
            continue;
        }
        if (marker <= outside.size())
            ++uses[marker - 1];
        else
            fixed += textOf(marker).size();
        ++i;
    }

    QList<qsizetype> lengths;
    for (const QString &text : shown)
        lengths.append(text.size());
    const QList<qsizetype> kept = shareOut(lengths, uses, maxLength - fixed);

    QString filled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int marker = markerAt(pattern, i, texts);
        if (marker == 0) {
            filled += pattern.at(i);
            continue;
        }
        if (marker <= outside.size())
            filled += CutText(shown.at(marker - 1), kept.at(marker - 1));
        else
            filled += textOf(marker);
        ++i;
    }
    return filled;
}

std::optional<QString> PageLoader::TitleOf(QStringView html)
{
    qsizetype i = html.indexOf(u'<');
    while (i >= 0 && i < html.size()) {
        if (html.mid(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            if (end < 0)
                return std::nullopt;
            i = html.indexOf(u'<', end + 3);
            continue;
        }
        if (startsWithTag(html, i, u"<script")) {
            i = html.indexOf(u'<', skipRawText(html, i + 7, u"</script") + 1);
            continue;
        }
        if (startsWithTag(html, i, u"<style")) {
            i = html.indexOf(u'<', skipRawText(html, i + 6, u"</style") + 1);
            continue;
        }
        if (startsWithTag(html, i, u"<title")) {
            const qsizetype open = html.indexOf(u'>', i + 6);
            if (open < 0)
                return std::nullopt;
            qsizetype end = html.indexOf(u"</title", open + 1, Qt::CaseInsensitive);
            if (end < 0)
                end = html.size();
            const QStringView raw = html.mid(open + 1, qMin(end - open - 1, kMaxRawTitle));
            return tidyTitle(DecodeEntities(raw));
        }
        i = html.indexOf(u'<', i + 1);
    }
    return std::nullopt;
}

QString PageLoader::DecodeEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'&' && i + 1 < text.size()) {
            qsizetype used = 0;
            if (text.at(i + 1) == u'#')
                used = readNumericReference(text, i, out);
            else
                used = readNamedReference(text, i, out);
            if (used > 0) {
                i += used;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString PageLoader::DecodePage(const QByteArray &data, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(data);
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder.decode(data);
}
