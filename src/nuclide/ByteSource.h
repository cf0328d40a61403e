#pragma once
// Where the table's bytes come from: the file, or in tests a source that
// fails or reads short where it is told to.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace nuk {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // As read(2): the number of bytes read into `into`, 0 at the end, or -1
    // with errno set.
    virtual ssize_t Read(char* into, std::size_t size) = 0;
};

// A regular file opened for reading. Opening never waits (a FIFO would wait
// for a writer) and refuses anything but a regular file.
class FileSource : public ByteSource {
public:
    FileSource() = default;
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // 0 when open, else the error number (EISDIR for a folder, EINVAL for
    // any other file that is not a regular one).
    int Open(const std::filesystem::path& path);

    ssize_t Read(char* into, std::size_t size) override;

private:
    int fd_ = -1;
};

}  // namespace nuk
