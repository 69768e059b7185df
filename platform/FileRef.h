#pragma once

#include "kit/KitExport.h"

#include <QString>

// A reference to a file or folder that may not exist yet, reporting the outcome
// of its last operation with the classic file error codes the rest of the
// program tells the user about.
class QUORVANE_KIT_EXPORT FileRef
{
public:
    enum ErrorCode {
        NoError = 0,
        DestinationDoesNotExist = 100,
        FileNotFound = 101,
        AccessDenied = 102,
        NotEnoughMemory = 103,
        FileInUse = 104,
        InvalidName = 105,
        AccessDeniedLegacy = -5000,
    };

    FileRef() = default;
    explicit FileRef(const QString &path);

    // The folder "Maravell"-style settings live in: the user's configuration folder.
    static FileRef PreferencesFolder();
    // The folder "Resources" in the parent of the executable's folder.
    static FileRef ResourcesFolder();

    bool isNull() const { return m_path.isEmpty(); }
    bool Exists() const;
    bool Directory() const;
    // Absolute, with its ".." steps as written: every question about the file
    // goes to the system with this path, which follows the links on the way.
    QString AbsolutePath() const { return m_path; }
    // Where the system finds the file: its longest part that exists with every
    // link resolved, then the steps below that, which can pass through no link.
    // For whatever reads a path as text and drops its ".." steps before the
    // system sees them (temporary files beside it, addresses for other programs).
    QString ResolvedPath() const;
    QString DisplayName() const;
    // Whether both name one file: the system's word (their canonical paths)
    // while either exists, where the system finds them when both have gone.
    bool SameFileAs(const FileRef &other) const;

    FileRef Child(const QString &name) const;
    FileRef Parent() const;

    // Creates this folder (not its parents); the outcome is in LastErrorCode.
    bool CreateAsFolder();
    // Creates this folder and every missing folder above it.
    bool CreateAsFolderWithParents();

    int LastErrorCode() const { return m_lastError; }
    void setLastErrorCode(int code) { m_lastError = code; }

    // The code an attempt to read, or to write, this file would fail with,
    // judged from the file system before trying; NoError when it looks possible.
    int readProblem() const;
    int writeProblem() const;

    // Maps a failed system call's errno to a file error code.
    static int codeForErrno(int err, int fallback);

private:
    QString m_path;
    int m_lastError = NoError;
};
