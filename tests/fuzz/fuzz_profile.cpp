// The settings file's parser and writer and the number parsers, on any bytes.
// The input is cut into the file's text and a section, key and value to set.
#include "platform/Profile.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Splits the input at its first three NUL bytes.
std::string Take(const uint8_t*& data, size_t& size)
{
    size_t n = 0;
    while (n < size && data[n] != 0)
        ++n;
    std::string part(reinterpret_cast<const char*>(data), n);
    const size_t used = n < size ? n + 1 : n;
    data += used;
    size -= used;
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file = Take(data, size);
    const std::string section = Take(data, size);
    const std::string key = Take(data, size);
    const std::string value(reinterpret_cast<const char*>(data), size);

    // Every byte the user wrote comes back as it was.
    CProfileText text;
    text.Parse(file);
    if (text.Serialize() != file)
        __builtin_trap();
    std::string found;
    text.Find(section, key, &found);

    // A name and value the writer accepts are read back (trimmed, unquoted
    // values may differ from what was set, but a second set-and-read agrees).
    CProfileWriter writer("");
    if (writer.Set(section, key, value)) {
        text.Set(section, key, value);
        const std::string once = text.Serialize();
        std::string back;
        if (!text.Find(section, key, &back))
            __builtin_trap();
        CProfileText again;
        again.Parse(once);
        std::string backAgain;
        if (!again.Find(section, key, &backAgain) || backAgain != back)
            __builtin_trap();

        // A save of several keys in one pass (the first as above, then
        // one added, then the first again): each is read back.
        const std::string other = key + "2";
        if (writer.Set(section, other, value) && writer.Set("Other", key, value)) {
            CProfileText batch;
            batch.Parse(file);
            batch.SetAll({{section, key, value}, {section, other, value}, {"Other", key, value},
                          {section, key, value}});
            CProfileText reread;
            reread.Parse(batch.Serialize());
            std::string first, second;
            if (!reread.Find(section, key, &first) || first != back ||
                !reread.Find(section, other, &second) || second != back)
                __builtin_trap();
        }
    }

    // Numbers: the integer parser holds every text within int, the real
    // parser gives a finite number or none, and what is written reads back.
    ProfileToInt(value);
    const double real = ProfileToReal(value);
    if (std::isfinite(real) && std::fabs(real) < 1e15) {
        const std::string written = ProfileRealText(real);
        if (std::fabs(ProfileToReal(written) - real) > 1e-6 * (1.0 + std::fabs(real)))
            __builtin_trap();
    }
    return 0;
}
