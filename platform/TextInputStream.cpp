#include "platform/TextInputStream.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

TextInputStream::TextInputStream(QStringList lines)
    : m_lines(std::move(lines))
{
}

std::unique_ptr<TextInputStream> TextInputStream::Open(FileRef &file)
{
    const int problem = file.readProblem();
    if (problem != FileRef::NoError) {
        file.setLastErrorCode(problem);
        return nullptr;
    }
    QFile f(file.AbsolutePath());
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        file.setLastErrorCode(FileRef::codeForErrno(errno, FileRef::AccessDenied));
        return nullptr;
    }
    // Asks for no more than the file holds: a read of the whole cap sets a
    // megabyte aside for a file of a few lines.
    const qint64 size = f.size();
    const QByteArray bytes = f.read(size > 0 ? std::min(size, kMaxBytes) : kMaxBytes);
    if (f.error() != QFileDevice::NoError) {
        file.setLastErrorCode(FileRef::codeForErrno(errno, FileRef::AccessDenied));
        return nullptr;
    }
    file.setLastErrorCode(FileRef::NoError);
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A final line break ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return std::unique_ptr<TextInputStream>(new TextInputStream(std::move(lines)));
}

QString TextInputStream::ReadLine()
{
    if (AtEnd()) {
        m_ranShort = true;
        return {};
    }
    return m_lines.at(m_next++);
}
