#include "platform/TextOutputStream.h"

#include <cerrno>

TextOutputStream::TextOutputStream(const QString &path)
    : m_file(path)
{
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(FileRef &file)
{
    const int problem = file.writeProblem();
    if (problem != FileRef::NoError) {
        file.setLastErrorCode(problem);
        return nullptr;
    }
    // QSaveFile makes its temporary file beside the target by reading the path
    // as text, dropping a ".." that the system would take after a link: it is
    // given the place the system found instead.
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream(file.ResolvedPath()));
    errno = 0;
    // Unbuffered, so that a full disk shows up at the write that hits it rather
    // than being lost in a flush at commit time.
    if (!stream->m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        file.setLastErrorCode(FileRef::codeForErrno(errno, FileRef::AccessDenied));
        return nullptr;
    }
    file.setLastErrorCode(FileRef::NoError);
    return stream;
}

bool TextOutputStream::WriteLine(const QString &line)
{
    if (m_failed || m_closed)
        return false;
    const QByteArray bytes = line.toUtf8() + '\n';
    errno = 0;
    if (m_file.write(bytes) != bytes.size()) {
        m_failed = true;
        m_error = FileRef::codeForErrno(errno, FileRef::AccessDenied);
        m_file.cancelWriting();
    }
    return !m_failed;
}

bool TextOutputStream::Close()
{
    if (m_closed)
        return !m_failed;
    m_closed = true;
    if (m_failed)
        return false;
    errno = 0;
    if (!m_file.commit()) {
        m_failed = true;
        m_error = FileRef::codeForErrno(errno, FileRef::AccessDenied);
    }
    return !m_failed;
}
