#pragma once
// Compressor of the project file's body: byte-oriented LZSS with a 4096-byte
// ring, matches of 3 to 18 bytes and hash chains for the match search.
//
// Stream layout (must not change, every saved project depends on it):
//   uncompressed length L, unsigned 32-bit little-endian;
//   groups: one flag byte (bits from 0x80 down, one per item; set = literal
//   byte, clear = match of two bytes b0 b1: ring position (b0 << 4) | (b1 >> 4),
//   length (b1 & 15) + 3) and up to eight items.  The group that is open when
//   the input runs out is always written, even without items.
// The byte at offset n of the body lies at ring position n % 4096.
//
// Expand refuses a damaged stream (one that ends before L bytes, a match that
// runs past L, an L that no stream of this size can produce) by throwing
// CArchiveException::badData; it never writes past L nor reads past the input.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CFile;

class BrpCoder
{
public:
    BrpCoder();
    ~BrpCoder();
    BrpCoder(const BrpCoder&) = delete;
    BrpCoder& operator=(const BrpCoder&) = delete;

    // Compresses everything from the current position of `in` to its end and
    // writes the stream at the current position of `out`.  Project files use
    // 1024 candidates.  Bodies of 128 KB or more are parsed in chunks of at
    // least 64 KB on up to nThreads threads (0: as many as the machine runs, at most 8),
    // all joined before the call returns; the stream is the same bytes
    // whatever the number of threads.
    void Compress(CFile& in, CFile& out, int maxCandidates, int nThreads = 0);
    // Reads the stream from the current position of `in` to its end and writes
    // the L uncompressed bytes to `out` in one write.
    void Expand(CFile& in, CFile& out);

    // The same on bytes in memory; the result is the whole stream or body.
    std::vector<unsigned char> Compress(const unsigned char* pData, size_t nSize, int maxCandidates,
                                        int nThreads = 0);
    std::vector<unsigned char> Expand(const unsigned char* pData, size_t nSize);

    // The number of threads Compress uses for a body of nSize bytes when
    // given nThreads (1: the body is coded on the calling thread alone).
    static int ThreadsFor(size_t nSize, int nThreads);

    // The largest body Expand accepts (a project body is a few megabytes).
    static constexpr uint32_t kMaxBodyLength = 1u << 30;

private:
    void RunCompress(uint32_t nLength, int maxCandidates);
    void RunCompressParallel(const unsigned char* pBody, uint32_t nLength, int maxCandidates, int nThreads);
    void InitCompress(uint32_t nLength);
    int ReadBlock();
    void PutCode(int nValue, int nLength);
    void FlushCodes();

    std::unique_ptr<unsigned char[]> m_pRing;   // ring, its 18-byte copy, input block
    // Per bucket: its four newest strings, the newest in the low 16 bits.
    std::unique_ptr<uint64_t[]> m_pBucketHeads;
    std::unique_ptr<int16_t[]> m_pBucketCount;
    // Per ring position: the four chain entries after its string, the next in
    // the low 16 bits (the search walks four candidates per load of its
    // chain), and the string's bucket.
    std::unique_ptr<uint64_t[]> m_pLinks;
    std::unique_ptr<int16_t[]> m_pBucketOf;

    unsigned char m_aGroup[17];                 // flag byte and up to 16 code bytes
    int m_nMask = 0x80;
    int m_nGroupSize = 1;
    int m_nBestPos = 0;
    int m_nBestLen = 0;

    CFile* m_pInFile = nullptr;                 // input of Compress: a file ...
    const unsigned char* m_pInData = nullptr;   // ... or bytes in memory
    size_t m_nInSize = 0;
    size_t m_nBytesRead = 0;
    size_t m_nBytesWritten = 0;
    uint32_t m_nLength = 0;
    std::vector<unsigned char> m_aOut;          // the compressed stream
};
