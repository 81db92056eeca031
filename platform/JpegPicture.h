#pragma once
// JPEG pictures decoded with libjpeg within limits the program sets: errors
// come back as a reason (never an exit), a file of more scans than a real
// photograph has, or of scans that break the rules of their order, is refused
// while it is read, and the decoder's memory is bounded. Nothing here needs
// OpenGL or the toolkit.
#include "platform/DecodedPicture.h"

#include <cstddef>
#include <functional>
#include <string>

// The most scans a JPEG may have. Encoders write 1 (baseline), 3 to 5 (the
// usual progressive settings), 10 (libjpeg's progression for colour), up to
// about 16 (searched progressions) or 18 (libjpeg's for CMYK). Each scan may
// make the decoder walk every block of a component again; with the rules of
// the progression held (no scan sends again what another sent), 32 scans of
// a 2048 x 2048 picture that code every coefficient take about 0.3 s to
// decode, where 30,000 repeated scans took 22 s.
constexpr int kMaxJpegScans = 32;

// The most the decoder may take for its whole-picture buffers: a progressive
// (or multi-scan) picture keeps every coefficient, 128 bytes a block and
// component, until its last scan: 25 MB for 2048 x 2048 in full colour
// resolution, while four components (CMYK) of more than about 3.6 million
// pixels are refused. libjpeg holds only these buffers to the bound; the rest
// it allocates (a few rows) grows with the width alone, which the header
// check bounds.
constexpr long kMaxJpegDecoderBytes = 28L << 20;

// Arithmetic coding takes up to twenty times as long to decode as Huffman
// coding, and neither bound above holds it: a 2048 x 2048 picture takes 1.7
// to 4.7 s; nor does the size of its data (1.6 MB of it took 2 s). So the work
// of an arithmetic-coded file is bounded before each scan is decoded, counted
// from the scans' headers (the same for the same file on every machine): each
// scan's blocks times the coefficients it codes in each, a coefficient coded
// for the first time (all 64 of a sequential scan, the band of a progressive
// first pass) counting kJpegFirstPassWork, one refined by a further bit 1. So
// weighted, the costliest content (random coefficients of up to 15 bits, as
// first passes or refinements) decodes at about 23 ns a unit here. The bound
// takes a colour photograph of 800 x 600 (4:2:0, sequential or progressive)
// and a million grey pixels, decoded in at most 0.3 s: the costliest file it
// takes (whose texture is 2048 x 1024, the largest a million pixels can need)
// loads in 0.7 times the CPU time of the costliest Huffman-coded one.
constexpr int kJpegFirstPassWork = 12;
constexpr long long kMaxJpegArithmeticWork = 12000000;

// A progressive Huffman-coded file is bounded likewise: neither the scan limit
// nor the memory bound holds it either (32 scans sending each bit of noise
// apart, CMYK just within the memory bound, took 1.2 s), and the bound takes
// every progression of up to 12 scans of 2048 x 2048 in full colour
// resolution (restarts after every block too) and libjpeg's progressions of
// every picture the memory bound takes. Each scan's blocks times the
// coefficients it codes in each, a first pass counting
// kJpegHuffmanFirstPassWork, a refinement 1, and each restart interval
// kJpegRestartWork. So weighted, the costliest content (every coefficient a
// code of 16 bits in a first pass; random magnitudes, so a new coefficient
// may turn up anywhere in a refinement) decodes at about 8 ns a unit here, a
// restart interval at about 14 ns: a file at the bound takes about 0.5 s
// more than its picture's size alone costs. Bytes the decoder skips (junk
// before a marker) cost about 1 ns each: the file limit holds them.
constexpr int kJpegHuffmanFirstPassWork = 2;
constexpr int kJpegRestartWork = 2;
constexpr long long kMaxJpegHuffmanWork = 60000000;

// Decodes the JPEG in data[0, size) whose frame header (read before) gave
// width x height: rows top first, 3 channels, whatever its colour space (grey,
// YCbCr, RGB, CMYK or YCCK). False with the reason in *why. `allRead` (when
// given) is called once the decoder needs no more of the data, before the
// pixels are made: a file of several scans is read whole first, so its bytes
// and its pixels need not be held at once. The work done is in the picture's
// jpegBlocksDecoded, jpegArithmeticWork and jpegHuffmanWork.
bool DecodeJpeg(const unsigned char* data, std::size_t size, int width, int height, DecodedPicture* picture,
                std::string* why, const std::function<void()>& allRead = {});
