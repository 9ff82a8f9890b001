#pragma once
// Low-level reading shared by the OpenFOAM file readers: fast character access, counts before a
// list, raw little-endian blocks read in pieces (so a hostile count cannot exhaust memory).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <string>
#include <vector>

namespace DUVA {
class RegionMesh;
}

namespace DUVA::foamio {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "binary mesh data are read as little-endian");

// Characters straight from the stream buffer; EOF at the end.
class CharReader
{
public:
    explicit CharReader(std::istream& in) : buffer(in.rdbuf()), stream(in) {}
    ~CharReader()
    {
        if (ended) stream.setstate(std::ios_base::eofbit);
    }
    int get()
    {
        const int c = buffer ? buffer->sbumpc() : EOF;
        if (c == EOF) ended = true;
        return c;
    }
    int peek() { return buffer ? buffer->sgetc() : EOF; }

private:
    std::streambuf* buffer;
    std::istream& stream;
    bool ended = false;
};

// Reads count items of T (a scalar, or an array of scalars) raw into out (replacing it); done is
// the number of complete items read. False when the stream ends first.
template <class T>
bool readRaw(std::istream& in, std::vector<T>& out, std::int64_t count, std::int64_t& done)
{
    out.clear();
    done = 0;
    if (count < 0) return false;
    constexpr std::int64_t piece = (1 << 20) / sizeof(T) + 1;
    while (done < count) {
        const std::int64_t n = std::min(piece, count - done);
        out.resize(size_t(done + n));
        in.read(reinterpret_cast<char*>(out.data() + done), std::streamsize(n * std::int64_t(sizeof(T))));
        const std::int64_t got = in.gcount() / std::int64_t(sizeof(T));
        done += got;
        if (got < n) {
            out.resize(size_t(done));
            return false;
        }
    }
    return true;
}

// Text up to (not including) the next c, which is consumed; false at the end of the stream.
bool readUpTo(std::istream& in, char c, std::string& text);
// The trailing run of letters, digits, '-' and '_' after trailing white space.
std::string lastWord(const std::string& text);
// A non-negative decimal count without sign; false otherwise.
bool toCount(const std::string& text, std::int64_t& count);
// Digits converted to a label; false beyond 32 bits.
bool toLabel(const std::string& digits, std::int32_t& value);
// n numbers from text, nothing else but white space.
bool parseNumbers(const std::string& text, double* values, int n);
// Count before the next '(': the digits at the end of the text before it (strict: after white space).
bool countBeforeParenthesis(std::istream& in, std::int64_t& count, bool strict);
// 0 found, 1 no digits after white space, 2 not a number.
int countBeforeParenthesisStrict(std::istream& in, std::int64_t& count);
// cellLabels of an ASCII zone body: "List<label> n(l ...)", "n{l}" or a bare "(...)".
bool parseZoneLabelsA(const std::string& body, std::vector<std::int32_t>& cells);
// Faces first .. end - 1 of a compact list (offsets and labels).
bool compactToFaces(void* session, const std::vector<std::int32_t>& offsets, const std::vector<std::int32_t>& labels,
                    std::vector<std::vector<std::int32_t>>& faces, std::int32_t first, std::int32_t end);

}  // namespace DUVA::foamio
