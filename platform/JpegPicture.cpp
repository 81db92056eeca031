#include "platform/JpegPicture.h"

#include "platform/HugePages.h"

#include <csetjmp>
#include <cstdio>
// After <cstdio>: libjpeg's header uses FILE.
#include <jerror.h>
#include <jpeglib.h>

namespace {

struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char reason[JMSG_LENGTH_MAX];
};

[[noreturn]] void Refuse(j_common_ptr cinfo, const char* reason)
{
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    std::snprintf(errors->reason, sizeof errors->reason, "%s", reason);
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void Leave(j_common_ptr cinfo)
{
    if (cinfo->err->msg_code == JERR_NO_BACKING_STORE)
        Refuse(cinfo, "the JPEG needs more memory to decode than a picture is given");
    char reason[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, reason);
    Refuse(cinfo, reason);
}

// Warnings about damaged data (which the decoder fills in, as for a file cut
// short) say nothing. A scan that sends again what an earlier one sent, or
// skips ahead, is refused: no encoder writes one, and repeating scans is how
// a small file would make the decoder walk the whole picture over and over.
void Warn(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;
    if (cinfo->err->msg_code == JWRN_BOGUS_PROGRESSION)
        Refuse(cinfo, "JPEG of an invalid progression (a scan repeats or skips what others send)");
    ++cinfo->err->num_warnings;
}

struct JpegScans {
    jpeg_progress_mgr pub;
    int scan;
    unsigned components;     // of a sequential file, coded so far
    long long workAllowed;   // arithmetic or progressive Huffman: of the scans begun, from their headers
    // The current scan's entropy decoding as the decoder finishes its rows.
    JDIMENSION rowsCounted;
    long long scanBlocksCounted;
    long long scanIntervalsCounted;
    long long blocksDecoded; // over all scans
    long long arithmeticWork;
    long long huffmanWork;
};

long long ScanBlocks(j_decompress_ptr cinfo)
{
    return static_cast<long long>(cinfo->MCUs_per_row) * cinfo->MCU_rows_in_scan * cinfo->blocks_in_MCU;
}

// What decoding a block of the current scan weighs (see kMaxJpegArithmeticWork
// and kMaxJpegHuffmanWork).
long long BlockWork(j_decompress_ptr cinfo)
{
    const int firstPass = cinfo->arith_code ? kJpegFirstPassWork : kJpegHuffmanFirstPassWork;
    if (!cinfo->progressive_mode)
        return 64 * firstPass;
    const long long band = cinfo->Se - cinfo->Ss + 1;
    return cinfo->Ah == 0 ? band * firstPass : band;
}

// Whether the current scan's work is counted against kMaxJpegHuffmanWork:
// sequential Huffman-coded files are held by the scan and memory bounds alone.
bool HuffmanProgressive(j_decompress_ptr cinfo) { return !cinfo->arith_code && cinfo->progressive_mode; }

// The restart intervals the first `mcus` MCUs of the current scan begin.
long long RestartIntervals(j_decompress_ptr cinfo, long long mcus)
{
    const long long interval = cinfo->restart_interval;
    return interval == 0 ? 0 : (mcus + interval - 1) / interval;
}

// Counts the rows of the current scan the decoder has finished since the last
// count: it is called before each step and once at the end, and a scan is
// decoded to its last row before the next one begins.
void CountDecoded(j_decompress_ptr cinfo, JpegScans* scans)
{
    if (scans->scan == 0 || cinfo->input_iMCU_row <= scans->rowsCounted)
        return;
    scans->rowsCounted = cinfo->input_iMCU_row;
    long long rowBlocks = static_cast<long long>(cinfo->MCUs_per_row) * cinfo->blocks_in_MCU;
    if (cinfo->comps_in_scan == 1)
        rowBlocks *= cinfo->cur_comp_info[0]->v_samp_factor;
    const long long rows = scans->rowsCounted;
    const long long done = rows * rowBlocks < ScanBlocks(cinfo) ? rows * rowBlocks : ScanBlocks(cinfo);
    const long long blocks = done - scans->scanBlocksCounted;
    scans->scanBlocksCounted = done;
    scans->blocksDecoded += blocks;
    if (cinfo->arith_code)
        scans->arithmeticWork += blocks * BlockWork(cinfo);
    if (HuffmanProgressive(cinfo)) {
        const long long intervals = RestartIntervals(cinfo, done / cinfo->blocks_in_MCU);
        scans->huffmanWork += blocks * BlockWork(cinfo) + (intervals - scans->scanIntervalsCounted) * kJpegRestartWork;
        scans->scanIntervalsCounted = intervals;
    }
}

// Called before each step of reading a file of several scans, all of which
// are read before the first row comes out (or before each row of a file of
// one scan): each new scan is checked before its data is decoded.
void WatchScans(j_common_ptr common)
{
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto* scans = reinterpret_cast<JpegScans*>(cinfo->progress);
    if (cinfo->input_scan_number == scans->scan) {
        CountDecoded(cinfo, scans);
        return;
    }
    scans->scan = cinfo->input_scan_number;
    scans->rowsCounted = 0;
    scans->scanBlocksCounted = 0;
    scans->scanIntervalsCounted = 0;
    if (scans->scan > kMaxJpegScans) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "JPEG of more than %d scans", kMaxJpegScans);
        Refuse(common, reason);
    }
    if (!cinfo->progressive_mode) {
        for (int i = 0; i < cinfo->comps_in_scan; ++i) {
            const unsigned bit = 1u << cinfo->cur_comp_info[i]->component_index;
            if (scans->components & bit)
                Refuse(common, "JPEG coding a component twice");
            scans->components |= bit;
        }
    }
    if (cinfo->arith_code) {
        scans->workAllowed += ScanBlocks(cinfo) * BlockWork(cinfo);
        if (scans->workAllowed > kMaxJpegArithmeticWork)
            Refuse(common, "arithmetic-coded JPEG of more work to decode than a picture is given "
                           "(a colour photograph of more than about 800 x 600)");
    }
    if (HuffmanProgressive(cinfo)) {
        const long long mcus = static_cast<long long>(cinfo->MCUs_per_row) * cinfo->MCU_rows_in_scan;
        scans->workAllowed += ScanBlocks(cinfo) * BlockWork(cinfo) + RestartIntervals(cinfo, mcus) * kJpegRestartWork;
        if (scans->workAllowed > kMaxJpegHuffmanWork)
            Refuse(common, "progressive JPEG of more work to decode than a picture is given "
                           "(more than 12 scans of every coefficient of a 2048 x 2048 colour picture)");
    }
}

// Adobe's inverted CMYK, turned into RGB as the toolkit's loader did.
void CmykRowToRgb(const unsigned char* cmyk, int width, unsigned char* rgb)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        for (int c = 0; c < 3; ++c)
            *rgb++ = static_cast<unsigned char>(k - k * (255 - cmyk[c]) / 255);
    }
}

} // namespace

bool DecodeJpeg(const unsigned char* data, std::size_t size, int width, int height, DecodedPicture* picture,
                std::string* why, const std::function<void()>& allRead)
{
    *picture = DecodedPicture();
    // Everything the jump back from libjpeg passes over is made before the
    // jump point and holds no destructor to skip.
    jpeg_decompress_struct cinfo {};
    JpegErrors errors {};
    JpegScans scans {};
    std::vector<unsigned char> cmykRow;
    const char* refusal = nullptr;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = Leave;
    errors.pub.emit_message = Warn;
    scans.pub.progress_monitor = WatchScans;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        *picture = DecodedPicture();
        // The work done before the refusal is reported too.
        picture->jpegBlocksDecoded = scans.blocksDecoded;
        picture->jpegArithmeticWork = scans.arithmeticWork;
        picture->jpegHuffmanWork = scans.huffmanWork;
        *why = errors.reason;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Bounds the whole-picture buffers: a file needing more is refused
    // (libjpeg has no backing store to turn to).
    cinfo.mem->max_memory_to_use = kMaxJpegDecoderBytes;
    cinfo.progress = &scans.pub;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (static_cast<long long>(cinfo.image_width) != width || static_cast<long long>(cinfo.image_height) != height)
        refusal = "the JPEG's frame differs from its header";
    else if (cinfo.num_components != 1 && cinfo.num_components != 3 && !(cinfo.num_components == 4 && cmyk))
        refusal = "JPEG of a colour space that is not grey, RGB or CMYK";
    if (refusal) {
        jpeg_destroy_decompress(&cinfo);
        *why = refusal;
        return false;
    }
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (allRead && jpeg_input_complete(&cinfo))
        allRead();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    ResizeInHugePages(&picture->pixels, rowBytes * static_cast<std::size_t>(height));
    if (cmyk)
        cmykRow.resize(static_cast<std::size_t>(width) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        unsigned char* rgb = picture->pixels.data() + rowBytes * cinfo.output_scanline;
        JSAMPROW row = cmyk ? cmykRow.data() : rgb;
        // Data cut short reads as grey: the decoder never waits for more.
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk)
            CmykRowToRgb(cmykRow.data(), width, rgb);
    }
    CountDecoded(&cinfo, &scans);
    // What follows the last row (trailing markers, junk) is not needed.
    jpeg_destroy_decompress(&cinfo);
    picture->jpegBlocksDecoded = scans.blocksDecoded;
    picture->jpegArithmeticWork = scans.arithmeticWork;
    picture->jpegHuffmanWork = scans.huffmanWork;
    picture->width = width;
    picture->height = height;
    picture->channels = 3;
    return true;
}
