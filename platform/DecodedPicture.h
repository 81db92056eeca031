#pragma once
// Pixels decoded from a picture file: rows top first, `channels` bytes a pixel
// (3: red, green, blue; 4: red, green, blue, alpha), no padding between rows.
#include <cstddef>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> pixels;
    // What the decode took, held against the picture by the fuzz target (also
    // after a refusal): PNG image data handed to libpng once the last row was
    // out.
    std::size_t pngDataPastLastRow = 0;
    // PNG chunks other than IDAT handed to libpng, and pieces of image data.
    std::size_t pngChunksHanded = 0;
    std::size_t pngDataPieces = 0;
    // A JPEG's entropy decoding, counted as the decoder finished it: blocks
    // over all scans, of an arithmetic-coded file the work (weighted as
    // kMaxJpegArithmeticWork bounds it), and of a progressive Huffman-coded
    // one the work as kMaxJpegHuffmanWork bounds it.
    long long jpegBlocksDecoded = 0;
    long long jpegArithmeticWork = 0;
    long long jpegHuffmanWork = 0;
};
