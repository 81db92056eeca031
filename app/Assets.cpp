/*
 * Extracts built-in assets into the private folder in two steps. First the embedded resource is
 * scrambled into name.ad, then DescrambleFile turns that into name.bmp, or name.wav for "Music".
 * Both writes go through ReplacingFile, which writes a uniquely named file and renames it over the
 * target only on success. Any failure deletes the unscrambled target, so a caller never loads a
 * file left by an earlier run; callers delete both files with DeleteTempFile once loaded.
 */
#include "app/Assets.h"

#include "app/ScrambleTable.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file written under a fresh unique name (created exclusively, so nothing
// planted in the folder is opened or followed) and renamed over its path at
// the end: a link planted at the path is replaced, never written through, and
// an older longer file is replaced whole.
class ReplacingFile {
public:
    // mkostemp replaces the six X's in m_temp with a unique suffix and creates the file
    // exclusively, writing into the member string's own buffer.
    explicit ReplacingFile(const std::string& path) : m_path(path), m_temp(path + ".XXXXXX")
    {
        m_fd = mkostemp(m_temp.data(), O_CLOEXEC);
        m_created = m_fd >= 0;
        if (m_fd < 0)
            m_error = errno;
    }
    ~ReplacingFile()
    {
        // An uncommitted temporary file is unlinked, so a failed write leaves nothing behind; a
        // committed one has already been renamed to the target.
        if (m_fd >= 0)
            close(m_fd);
        if (m_created && !m_committed)
            unlink(m_temp.c_str());
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool IsCommitted() const { return m_committed; }
    int Error() const { return m_error; }

    bool Write(const unsigned char* bytes, size_t size)
    {
        // Loops because write may accept fewer bytes than asked. EINTR retries, and a zero-byte
        // write counts as EIO so the loop cannot spin forever.
        while (m_fd >= 0 && size > 0) {
            const ssize_t n = write(m_fd, bytes, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_error = n < 0 ? errno : EIO;
                return false;
            }
            bytes += n;
            size -= static_cast<size_t>(n);
        }
        return m_fd >= 0;
    }

    bool Commit()
    {
        if (m_fd < 0)
            return false;
        // The descriptor is closed before the rename, so an error reported at close stops the
        // replacement. m_fd is cleared in either case, so the destructor does not close it again.
        const int closed = close(m_fd);
        m_fd = -1;
        if (closed != 0 || rename(m_temp.c_str(), m_path.c_str()) != 0) {
            m_error = errno;
            return false;
        }
        m_committed = true;
        return true;
    }

private:
    std::string m_path;
    std::string m_temp;
    int m_fd = -1;
    bool m_created = false;
    bool m_committed = false;
    int m_error = 0;
};

std::string UnscrambledPath(const std::string& folder, const std::string& name)
{
    // Only the asset named "Music" is a sound; every other name is a picture.
    return folder + name + (name == "Music" ? ".wav" : ".bmp");
}

void ReportWriteFailure(const std::string& path, int error)
{
    std::fprintf(stderr, "tidelume: cannot write %s: %s\n", path.c_str(), std::strerror(error));
}

} // namespace

std::string GetTempFolder()
{
    std::string why;
    std::string folder = PrivateFolderPath(&why);
    if (folder.empty()) {
        std::fprintf(stderr, "tidelume: %s\n", why.c_str());
        ShowMessageBox("Error Find TempPath.", "ERROR");
    }
    return folder;
}

bool DescrambleFile(const std::string& folder, const std::string& name)
{
    const std::string inPath = folder + name + ".ad";
    const std::string outPath = UnscrambledPath(folder, name);
    // A failure leaves the asset out: no stale picture or sound of an earlier
    // run may stand in for it.
    const int in = open(inPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        std::fputs("cannot open infile\n", stderr);
        // The target is removed even though nothing new was written, so an old copy cannot be
        // loaded instead.
        unlink(outPath.c_str());
        return false;
    }
    ReplacingFile out(outPath);
    if (!out.IsOpen()) {
        close(in);
        std::fputs(" cannot open outfile\n", stderr);
        unlink(outPath.c_str());
        return false;
    }
    unsigned char buffer[65536];
    // k carries on across the 64 KiB reads, so each byte is descrambled with its position in the
    // whole file; for example, the second read starts at 65537.
    size_t k = 1; // bytes are numbered from 1
    bool ok = true;
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            std::fprintf(stderr, "tidelume: cannot read %s: %s\n", inPath.c_str(),
                         std::strerror(errno));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        DescrambleBuffer(buffer, static_cast<size_t>(n), k);
        k += static_cast<size_t>(n);
        if (!out.Write(buffer, static_cast<size_t>(n))) {
            ReportWriteFailure(outPath, out.Error());
            ok = false;
            break;
        }
    }
    close(in);
    // The file is committed only when every byte was both read and written.
    if (ok && !out.Commit()) {
        ReportWriteFailure(outPath, out.Error());
        ok = false;
    }
    if (!ok)
        unlink(outPath.c_str());
    return ok;
}

bool ExtractResourceFile(int id, const std::string& folder, const std::string& name)
{
    // An id with no embedded resource gives false and writes nothing.
    const EmbeddedResource* resource = FindEmbeddedResource("TLMX", id);
    return resource && ExtractResourceFile(*resource, folder, name);
}

bool ExtractResourceFile(const EmbeddedResource& resource, const std::string& folder,
                         const std::string& name)
{
    // The program keeps the plain file deflated (scrambled, it deflates to
    // twice the size); the ".ad" file gets the scrambled form piece by piece.
    const std::string path = folder + name + ".ad";
    ResourceReader reader(resource);
    ReplacingFile file(path);
    unsigned char buffer[65536];
    size_t k = 1; // bytes are numbered from 1
    bool written = file.IsOpen();
    bool damaged = false;
    // Reads at most 64 KiB at a time, with k running over the whole resource as in DescrambleFile.
    while (written && reader.Left() > 0) {
        const size_t n = std::min(sizeof buffer, reader.Left());
        if (!reader.Read(buffer, n)) {
            damaged = true;
            break;
        }
        ScrambleBuffer(buffer, n, k);
        k += n;
        written = file.Write(buffer, n);
    }
    // After all bytes are read, the reader must also report its end; otherwise the asset counts as
    // damaged.
    if (written && !damaged && !reader.End())
        damaged = true;
    if (damaged)
        std::fprintf(stderr, "tidelume: built-in asset %s is damaged\n", name.c_str());
    else if (!written || !file.Commit())
        ReportWriteFailure(path, file.Error());
    // On any failure the unscrambled file is removed as well, and only a committed .ad file goes
    // on to be descrambled.
    if (damaged || !file.IsCommitted()) {
        unlink(UnscrambledPath(folder, name).c_str());
        return false;
    }
    return DescrambleFile(folder, name);
}

void DeleteTempFile(const std::string& path)
{
    // The result of unlink is ignored, so a file that is already gone is not an error.
    unlink(path.c_str());
}
