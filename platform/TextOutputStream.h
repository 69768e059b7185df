#pragma once

#include "kit/KitExport.h"
#include "platform/FileRef.h"

#include <QSaveFile>

#include <memory>

// Line-by-line writing that replaces the file only when everything was
// written: the text goes to a temporary file that Close() commits, so a failed
// save never leaves a truncated file behind.
class QUORVANE_KIT_EXPORT TextOutputStream
{
public:
    // Nullptr when the file cannot be created; the reason is then in file.LastErrorCode().
    static std::unique_ptr<TextOutputStream> Create(FileRef &file);

    // False once any write has failed; later writes are ignored.
    bool WriteLine(const QString &line);
    // Commits the file. False, with the reason in errorCode(), when a write or
    // the commit failed; the previous file is then left as it was.
    bool Close();

    bool failed() const { return m_failed; }
    int errorCode() const { return m_error; }

private:
    explicit TextOutputStream(const QString &path);

    QSaveFile m_file;
    bool m_failed = false;
    bool m_closed = false;
    int m_error = FileRef::NoError;
};
