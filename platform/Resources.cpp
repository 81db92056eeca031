#include "platform/Resources.h"

#include <climits>
#include <cstring>

const EmbeddedResource* FindEmbeddedResource(const char* type, int id)
{
    for (const EmbeddedResource* r = g_embeddedResources; r->type; ++r)
        if (r->id == id && std::strcmp(r->type, type) == 0)
            return r;
    return nullptr;
}

ResourceReader::ResourceReader(const EmbeddedResource& resource)
    : m_stream(), m_left(resource.plainSize), m_open(false), m_ok(false)
{
    if (resource.size > UINT_MAX)
        return;
    // zlib only reads through next_in.
    m_stream.next_in = const_cast<unsigned char*>(resource.data);
    m_stream.avail_in = static_cast<uInt>(resource.size);
    m_open = inflateInit(&m_stream) == Z_OK;
    m_ok = m_open;
}

ResourceReader::~ResourceReader()
{
    if (m_open)
        inflateEnd(&m_stream);
}

bool ResourceReader::Fail()
{
    m_ok = false;
    return false;
}

bool ResourceReader::Read(unsigned char* out, size_t size)
{
    if (!m_ok || size > m_left || size > UINT_MAX)
        return Fail();
    m_stream.next_out = out;
    m_stream.avail_out = static_cast<uInt>(size);
    while (m_stream.avail_out > 0) {
        // The whole stream is in place: anything but progress (Z_OK) or its
        // end is damage, and a stream ending short of `size` is truncated.
        const int result = inflate(&m_stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            m_ended = true;
            if (m_stream.avail_out > 0)
                return Fail();
        } else if (result != Z_OK) {
            return Fail();
        }
    }
    m_left -= size;
    return true;
}

bool ResourceReader::End()
{
    if (!m_ok || m_left != 0)
        return Fail();
    if (!m_ended) {
        // Output full, trailer not yet read: one more byte of room must stay
        // unused while the stream ends and its check sum is compared.
        unsigned char spare = 0;
        m_stream.next_out = &spare;
        m_stream.avail_out = 1;
        if (inflate(&m_stream, Z_FINISH) != Z_STREAM_END || m_stream.avail_out != 1)
            return Fail();
        m_ended = true;
    }
    // Bytes after the stream mean the table does not describe it.
    return m_stream.avail_in == 0 || Fail();
}
