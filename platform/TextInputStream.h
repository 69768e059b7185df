#pragma once

#include "kit/KitExport.h"
#include "platform/FileRef.h"

#include <QStringList>

#include <memory>

// Line-by-line reading of a small UTF-8 text file. The file is read whole at
// opening (bounded in size), so later reads cannot fail half-way; reading past
// the last line gives "" and marks the stream as having run short.
class QUORVANE_KIT_EXPORT TextInputStream
{
public:
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // Nullptr when the file cannot be opened; the reason is then in file.LastErrorCode().
    static std::unique_ptr<TextInputStream> Open(FileRef &file);

    QString ReadLine();
    bool AtEnd() const { return m_next >= m_lines.size(); }
    // True once ReadLine was called with no line left.
    bool ranShort() const { return m_ranShort; }
    void Close() {}

private:
    explicit TextInputStream(QStringList lines);

    QStringList m_lines;
    qsizetype m_next = 0;
    bool m_ranShort = false;
};
