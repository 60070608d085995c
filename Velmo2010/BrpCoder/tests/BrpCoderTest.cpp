#include "Velmo2010/BrpCoder/BrpCoder.h"
#include "RandomBody.h"

#include <mfc/Afx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ToBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes Compress(const Bytes& body, int maxCandidates = 1024)
{
    BrpCoder coder;
    return coder.Compress(body.data(), body.size(), maxCandidates);
}

Bytes Expand(const Bytes& stream)
{
    BrpCoder coder;
    return coder.Expand(stream.data(), stream.size());
}

Bytes WithLength(uint32_t length, std::initializer_list<unsigned char> groups)
{
    Bytes s = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
               static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
    for (unsigned char b : groups)
        s.push_back(b);
    return s;
}

// The expander step by step as the stream format reads: a 4096-byte ring that
// starts with zeros, every produced byte entering it.  Returns false where the
// stream is damaged.
bool ReferenceExpand(const Bytes& stream, Bytes& body)
{
    if (stream.size() < 4)
        return false;
    const uint32_t length = stream[0] | stream[1] << 8 | stream[2] << 16 | uint32_t(stream[3]) << 24;
    std::vector<unsigned char> ring(4096, 0);
    size_t in = 4;
    int r = 0;
    unsigned mask = 0;
    unsigned flags = 0;
    body.clear();
    while (body.size() < length) {
        if (mask == 0) {
            if (in >= stream.size())
                return false;
            flags = stream[in++];
            mask = 0x80;
        }
        if (flags & mask) {
            if (in >= stream.size())
                return false;
            ring[r] = stream[in++];
            body.push_back(ring[r]);
            r = (r + 1) % 4096;
        } else {
            if (in + 2 > stream.size())
                return false;
            const unsigned b0 = stream[in];
            const unsigned b1 = stream[in + 1];
            in += 2;
            int pos = ((b0 << 8) + b1) >> 4;
            const int len = (b1 & 15) + 3;
            if (body.size() + len > length)
                return false;
            for (int i = 0; i < len; ++i) {
                ring[r] = ring[pos];
                body.push_back(ring[r]);
                pos = (pos + 1) % 4096;
                r = (r + 1) % 4096;
            }
        }
        mask >>= 1;
    }
    return true;
}

// The compressor step by step as the stream format defines it, without any
// shortcut: the coder must give the very same bytes.
Bytes ReferenceCompress(const Bytes& body, int maxCandidates)
{
    std::vector<unsigned char> ring(8210, 0);
    unsigned char* block = ring.data() + 4114;
    std::vector<int> head(1001, -1), count(1001, 0), link(4096, 0);
    size_t read = 0;
    auto readBlock = [&] {
        const size_t n = std::min<size_t>(4096, body.size() - read);
        std::copy(body.begin() + long(read), body.begin() + long(read + n), block);
        read += n;
        return int(n);
    };
    auto hash = [&](int p) { return (ring[p] ^ (ring[p + 1] << 4) ^ (ring[p + 2] << 8)) % 1001; };
    Bytes out = {static_cast<unsigned char>(body.size()), static_cast<unsigned char>(body.size() >> 8),
                 static_cast<unsigned char>(body.size() >> 16), static_cast<unsigned char>(body.size() >> 24)};
    Bytes group = {0};
    unsigned mask = 0x80;
    int bestLen = 0, bestPos = 0;
    auto putCode = [&](int value, int length) {
        if (length == 0) {
            bestLen = 1;
            group[0] |= mask;
            group.push_back(static_cast<unsigned char>(value));
        } else {
            group.push_back(static_cast<unsigned char>(value >> 4));
            group.push_back(static_cast<unsigned char>((value << 4) | (length - 3)));
        }
        if (mask == 1) {
            out.insert(out.end(), group.begin(), group.end());
            group = {0};
            mask = 0x80;
        } else {
            mask >>= 1;
        }
    };
    int s = 0, r = 18;
    bool wrapped = false;
    int n = readBlock();
    std::copy(block, block + 18, ring.begin());
    while (n != 0) {
        if (bestLen > n)
            bestLen = n;
        if (bestLen < 3)
            putCode(ring[s], 0);
        else
            putCode(bestPos, bestLen);
        for (int i = bestLen; i > 0; --i) {
            --n;
            if (wrapped)
                --count[hash(r)];
            ring[r] = block[r];
            if (r < 18)
                ring[4096 + r] = block[r];
            const int b = hash(s);
            link[s] = head[b];
            head[b] = s;
            ++count[b];
            s = (s + 1) % 4096;
            if (++r == 4096) {
                r = 0;
                wrapped = true;
                n += readBlock();
            }
        }
        // Match search along the chain of the bucket.
        const int b = hash(s);
        bestLen = 2;
        int remaining = count[b], candidate = head[b], tries = maxCandidates;
        for (;;) {
            if (--remaining < 0)
                break;
            if (tries == 0)
                break;
            --tries;
            if (ring[s + bestLen] == ring[candidate + bestLen]) {
                int k = 0;
                while (k < 18 && ring[s + k] == ring[candidate + k])
                    ++k;
                if (k > bestLen) {
                    bestLen = k;
                    bestPos = candidate;
                    if (k == 18)
                        break;
                }
            }
            candidate = link[candidate];
        }
    }
    out.insert(out.end(), group.begin(), group.end());
    return out;
}

// Whether Expand refuses the stream as damaged data, and with what message.
bool Damaged(const Bytes& stream, CString* pMessage = nullptr)
{
    try {
        Expand(stream);
    } catch (CArchiveException* e) {
        const bool badData = e->m_cause == CArchiveException::badData;
        if (pMessage)
            *pMessage = e->GetErrorMessage();
        e->Delete();
        return badData;
    }
    return false;
}

} // namespace

TEST(BrpCoder, StreamBytes)
{
    Bytes hundredA(100, 'a');
    struct Case {
        const char* name;
        Bytes body;
        Bytes stream;
    } cases[] = {
        {"empty body: length 0 and the empty group", {}, {0, 0, 0, 0, 0x00}},
        {"abc: three literals", ToBytes("abc"), {3, 0, 0, 0, 0xE0, 'a', 'b', 'c'}},
        {"abcdefgh: a full group, then an empty one", ToBytes("abcdefgh"),
         {8, 0, 0, 0, 0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x00}},
        // One literal, then 18-byte matches that overlap what they produce,
        // each at the position just before it; the last one cut to 9.
        {"100 x a", hundredA,
         {0x64, 0, 0, 0, 0x80, 'a', 0x00, 0x0F, 0x01, 0x2F, 0x02, 0x4F, 0x03, 0x6F, 0x04, 0x8F, 0x05,
          0xA6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compress(c.body), c.stream);
        EXPECT_EQ(Expand(c.stream), c.body);
    }
}

TEST(BrpCoder, RoundTripsRandomBodies)
{
    const size_t sizes[] = {0, 1, 2, 3, 17, 18, 19, 100, 4095, 4096, 4097, 4114, 8192 + 5, 3 * 4096 + 100, 20000};
    // Alphabets of 2 and 16 letters give long and short matches, 256 mostly literals.
    const unsigned alphabets[] = {2, 16, 256};
    const int candidates[] = {1, 4, 1024};
    uint32_t seed = 1;
    for (size_t size : sizes) {
        for (unsigned alphabet : alphabets) {
            for (int maxCandidates : candidates) {
                SCOPED_TRACE("size " + std::to_string(size) + ", alphabet " + std::to_string(alphabet)
                             + ", candidates " + std::to_string(maxCandidates));
                const Bytes body = RandomBody(size, alphabet, seed++);
                const Bytes stream = Compress(body, maxCandidates);
                EXPECT_EQ(stream, ReferenceCompress(body, maxCandidates));
                ASSERT_GE(stream.size(), 5u);
                EXPECT_EQ(stream[0] | stream[1] << 8 | stream[2] << 16 | stream[3] << 24, int(size));
                if (size > 0) {
                    EXPECT_TRUE(stream[4] & 0x80) << "the first byte is always a literal";
                }
                EXPECT_EQ(Expand(stream), body);
                Bytes reference;
                ASSERT_TRUE(ReferenceExpand(stream, reference));
                EXPECT_EQ(reference, body);
            }
        }
    }
}

TEST(BrpCoder, MatchesAcrossTheEndOfTheRing)
{
    // A block of 4000 random bytes said three times: from the second time on
    // every string has its equal 4000 bytes back, inside the window, so the
    // 18-byte matches take ring positions that run across 4095 to 0.
    const Bytes block = RandomBody(4000, 256, 77);
    Bytes body;
    for (int i = 0; i < 3; ++i)
        body.insert(body.end(), block.begin(), block.end());
    const Bytes stream = Compress(body);
    // 4000 literals with their flag bytes, then about 8000 / 18 matches.
    EXPECT_LT(stream.size(), 4000u + 500u + 1000u + 64u);
    EXPECT_EQ(Expand(stream), body);

    // A hand-made stream: 4094 literals, then a match at ring position 4090
    // (0xFFA) of length 10: it reads 4090..4095, the last two being its own
    // output, and runs on at positions 0..3, again its own output.
    const Bytes literals = RandomBody(4094, 256, 78);
    Bytes crafted = WithLength(4104, {});
    for (size_t i = 0; i < literals.size(); ++i) {
        if (i % 8 == 0)
            crafted.push_back(i + 8 <= literals.size() ? 0xFF : 0xFC); // the last: six literals, a match
        crafted.push_back(literals[i]);
    }
    crafted.push_back(0xFF);
    crafted.push_back(0xA7);
    Bytes expected = literals;
    for (int i = 0; i < 10; ++i)
        expected.push_back(expected[expected.size() - 4]);
    Bytes reference;
    ASSERT_TRUE(ReferenceExpand(crafted, reference));
    EXPECT_EQ(reference, expected);
    EXPECT_EQ(Expand(crafted), expected);
}

TEST(BrpCoder, RefusesDamagedStreams)
{
    Bytes longBody = RandomBody(10000, 16, 5);
    Bytes truncated = Compress(longBody);
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* name;
        Bytes stream;
    } cases[] = {
        {"no stream at all", {}},
        {"the length cut short", {3, 0, 0}},
        {"abc without its last literal", WithLength(3, {0xE0, 'a', 'b'})},
        {"abc without a flag byte", WithLength(3, {})},
        {"a full group and no flag byte for the ninth item",
         WithLength(9, {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'})},
        {"a match without its second byte", WithLength(4, {0x80, 'a', 0x00})},
        {"a match of 18 where only 4 bytes remain", WithLength(5, {0x80, 'a', 0x00, 0x0F})},
        {"a match of 3 one byte past the length", WithLength(3, {0x80, 'a', 0x00, 0x00})},
        {"a long body cut in half", truncated},
        {"a length of 4 GB behind a few bytes", WithLength(0xFFFFFFFFu, {0x00, 0x00, 0x0F})},
        {"a length no stream of this size can give", WithLength(9 * 3, {0x00, 0x00, 0x0F})},
        {"a length above the cap", [] {
             Bytes s = WithLength(BrpCoder::kMaxBodyLength + 1, {});
             s.resize(4 + BrpCoder::kMaxBodyLength / 8, 0);
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Damaged(c.stream));
    }

    // A body above the cap is refused as too large, not as a length that does
    // not fit its stream.
    for (uint32_t length : {BrpCoder::kMaxBodyLength + 1, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        CString tooLarge;
        Bytes s = WithLength(length, {});
        s.resize(4 + BrpCoder::kMaxBodyLength / 8, 0);
        ASSERT_TRUE(Damaged(s, &tooLarge));
        EXPECT_NE(tooLarge.Find("too large"), -1) << tooLarge.GetString();
        EXPECT_EQ(tooLarge.Find("does not fit"), -1) << tooLarge.GetString();
    }

    CString message;
    ASSERT_TRUE(Damaged(WithLength(5, {0x80, 'a', 0x00, 0x0F}), &message));
    EXPECT_STREQ(message, "The file holds a damaged count, length or value. "
                          "A match of the compressed project body runs past its length.");
}

TEST(BrpCoder, ExpandsOddStreamsAsTheRingDefines)
{
    struct Case {
        const char* name;
        Bytes stream;
        Bytes body;
    } cases[] = {
        // The ring starts with zeros: a match to a position not yet written reads 0.
        {"a first item that is a match", WithLength(5, {0x00, 0x64, 0x02}), {0, 0, 0, 0, 0}},
        {"a match reaching ahead of the written bytes", WithLength(5, {0xC0, 'x', 'y', 0x00, 0x30}),
         {'x', 'y', 0, 0, 0}},
        {"a match running on into its own bytes", WithLength(5, {0xC0, 'x', 'y', 0x00, 0x10}),
         {'x', 'y', 'y', 'y', 'y'}},
        {"bytes after the last item are ignored", WithLength(3, {0xE0, 'a', 'b', 'c', 0x12, 0x34}),
         ToBytes("abc")},
        {"the unused flag bits of the last group are ignored", WithLength(1, {0xFF, 'a'}), ToBytes("a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Expand(c.stream), c.body);
    }

    // Random streams: the expander agrees with the step-by-step ring, in the
    // bytes it gives and in what it refuses.
    std::mt19937 gen(2024);
    int soundStreams = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const size_t codes = gen() % 1500;
        // Lengths up to about what the codes give, so that both sound and
        // damaged streams come up.
        Bytes stream = WithLength(gen() % (codes * 2 + 1), {});
        for (size_t i = 0; i < codes; ++i)
            stream.push_back(static_cast<unsigned char>(gen()));
        Bytes reference;
        const bool sound = ReferenceExpand(stream, reference);
        soundStreams += sound;
        SCOPED_TRACE("trial " + std::to_string(trial));
        if (sound) {
            EXPECT_EQ(Expand(stream), reference);
        } else {
            EXPECT_TRUE(Damaged(stream));
        }
    }
    EXPECT_GT(soundStreams, 40);
    EXPECT_GT(400 - soundStreams, 40);
}

TEST(BrpCoder, WorksOnFilesFromTheirCurrentPositions)
{
    // As in the project file: a header ahead of the stream, the body in a file
    // of its own.
    const Bytes body = RandomBody(9000, 16, 11);
    const Bytes header = ToBytes("HEADER");

    CMemFile bodyFile;
    bodyFile.Write("skip", 4);
    bodyFile.Write(body.data(), static_cast<UINT>(body.size()));
    bodyFile.Seek(4, CFile::begin);

    CMemFile project;
    project.Write(header.data(), static_cast<UINT>(header.size()));
    BrpCoder coder;
    coder.Compress(bodyFile, project, 1024);

    Bytes expected = header;
    const Bytes stream = Compress(body);
    expected.insert(expected.end(), stream.begin(), stream.end());
    EXPECT_EQ(project.GetBufferCopy(), expected);

    project.Seek(static_cast<LONGLONG>(header.size()), CFile::begin);
    CMemFile expanded;
    BrpCoder().Expand(project, expanded);
    EXPECT_EQ(expanded.GetBufferCopy(), body);

    // A damaged stream in a file is refused the same way, and nothing is written.
    CMemFile damaged;
    const Bytes cut(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2));
    damaged.Write(cut.data(), static_cast<UINT>(cut.size()));
    damaged.SeekToBegin();
    CMemFile nothing;
    bool refused = false;
    try {
        BrpCoder().Expand(damaged, nothing);
    } catch (CArchiveException* e) {
        refused = e->m_cause == CArchiveException::badData;
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(nothing.GetLength(), 0u);
}

namespace {

// FNV-1a, 64-bit: a short fingerprint of a stream, enough to tell any change
// of its bytes.
uint64_t Fingerprint(const Bytes& bytes)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

Bytes FileBytes(const std::string& path)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return {};
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The body of a committed sample project: its stream starts at offset 520
// with the body's length, behind the version and the header block.
Bytes SampleBody(const char* name)
{
    const Bytes file = FileBytes(std::string(VELMO_SOURCE_ROOT "/data/samples/") + name);
    if (file.size() < 524)
        return {};
    return Expand(Bytes(file.begin() + 520, file.end()));
}

// Shaped like a project body: records of counts, stations and plate
// dimensions in millimetres, many repeated, some varying, and short names.
Bytes ArchiveLikeBody(size_t size)
{
    static const char* const kNames[] = {"G1", "G2", "CR-1", "SPLICE", "WEB", "UPPER FLANGE",
                                         "LOWER FLANGE", "VSTIFF", "HSTIFF", "BOLT M22"};
    static const double kThick[] = {12.0, 14.0, 16.0, 22.0, 25.0, 32.0};
    std::mt19937 gen(2010);
    Bytes out;
    auto put = [&out](const auto& value) {
        const auto* raw = reinterpret_cast<const unsigned char*>(&value);
        out.insert(out.end(), raw, raw + sizeof(value));
    };
    double station = 1250.0;
    int32_t index = 0;
    while (out.size() < size) {
        put(uint16_t(0x8001));
        put(index++);
        const char* name = kNames[gen() % 10];
        out.push_back(static_cast<unsigned char>(std::strlen(name)));
        out.insert(out.end(), name, name + std::strlen(name));
        station += 500.0 + (gen() % 4) * 250.0;
        for (double v : {station, 2400.0, kThick[gen() % 6], 0.0, 400.0 + (gen() % 3) * 50.0,
                         0.02 * (gen() % 100) / 100.0})
            put(v);
        for (int32_t v : {int32_t(gen() % 4), int32_t(0), int32_t(1)})
            put(v);
    }
    out.resize(size);
    return out;
}

Bytes TextBody(size_t size)
{
    static const char* const kWords[] = {"거더", "가로보", "현장이음", "girder", "web", "flange", "splice",
                                         "bolt", "M22", "t=12", "SM490", "1,250.000", "O.K", "N.G", " ", "\r\n"};
    std::mt19937 gen(949);
    Bytes out;
    while (out.size() < size) {
        const char* w = kWords[gen() % 16];
        out.insert(out.end(), w, w + std::strlen(w));
    }
    out.resize(size);
    return out;
}

Bytes RunsBody()
{
    // Runs of every length from 1 to 300 of changing bytes, then long runs
    // of zeros broken by single bytes.
    Bytes out;
    for (int len = 1; len <= 300; ++len)
        out.insert(out.end(), static_cast<size_t>(len), static_cast<unsigned char>(len * 7));
    for (int i = 0; i < 40; ++i) {
        out.insert(out.end(), static_cast<size_t>(100 + i * 37), 0);
        out.push_back(static_cast<unsigned char>(i));
    }
    return out;
}

} // namespace

// The coder writes exactly the bytes it wrote when these fingerprints were
// taken: every change of which match wins would change a saved project.
TEST(BrpCoder, WritesTheSameBytesAsBefore)
{
    struct Case {
        const char* name;
        Bytes body;
        int maxCandidates;
        size_t bodySize;
        size_t streamSize;
        uint64_t fingerprint;
    } cases[] = {
        {"empty", {}, 1024, 0, 5, 0xe4bc4fd9252be94full},
        {"one byte", {0x5A}, 1024, 1, 6, 0xfd0162c73d1ce3c2ull},
        {"10000 zeros", Bytes(10000, 0), 1024, 10000, 1187, 0x953ce576e3af2197ull},
        {"runs", RunsBody(), 1024, 78050, 9888, 0xc5e5d9ebeaca2d19ull},
        {"random, 256 letters", RandomBody(50000, 256, 105), 1024, 50000, 56235, 0x596f4ab0f9a35538ull},
        {"random, 16 letters", RandomBody(50000, 16, 106), 1024, 50000, 38380, 0x961681b5a54c5132ull},
        {"random, 2 letters", RandomBody(50000, 2, 107), 1024, 50000, 8726, 0xadbb49f62c787043ull},
        {"random, 2 letters, 4 candidates", RandomBody(50000, 2, 107), 4, 50000, 19313, 0xb5d35cb8fabed600ull},
        {"text", TextBody(200000), 1024, 200000, 40129, 0xe7cf8b35ec3630dbull},
        {"archive-like", ArchiveLikeBody(1 << 20), 1024, 1048576, 230893, 0x43f6a413883b72e0ull},
        {"archive-like, 1 candidate", ArchiveLikeBody(1 << 18), 1, 262144, 81998, 0xdfa039219b570708ull},
        {"sample-curved body", SampleBody("sample-curved.brp"), 1024, 36453157, 11857875, 0x9785d67508b788fcull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = Compress(c.body, c.maxCandidates);
        ASSERT_EQ(c.body.size(), c.bodySize);
        EXPECT_EQ(stream.size(), c.streamSize);
        EXPECT_EQ(Fingerprint(stream), c.fingerprint);
        EXPECT_EQ(Expand(stream), c.body);
    }

    // The committed samples were saved by this coder: their streams come back
    // byte for byte from their bodies.
    for (const char* name : {"sample-curved.brp", "sample-plate.brp", "sample-tu.brp"}) {
        SCOPED_TRACE(name);
        const Bytes file = FileBytes(std::string(VELMO_SOURCE_ROOT "/data/samples/") + name);
        ASSERT_GT(file.size(), 524u);
        const Bytes stored(file.begin() + 520, file.end());
        EXPECT_TRUE(Compress(Expand(stored)) == stored);
    }
}
