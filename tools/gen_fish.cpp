// Generates the fish species' mesh tables and skins from the shape descriptions
// in tools/gen_fish_species.cpp.
// usage: tidelume_gen_fish OUT.cpp SKINDIR [--report]
// Writes OUT.cpp (the tables declared in fish/FishMeshData.h) and SKINDIR/fishN.bmp
// (24-bit, 256 x 256) for each species; --report prints every part's bounds.
#include "tools/AssetWriters.h"
#include "tools/gen_fish.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fishgen {

// ---- curves ------------------------------------------------------------------------

double Profile(const std::vector<Vec2>& points, double x)
{
    if (x <= points.front().x)
        return points.front().z;
    for (size_t i = 1; i < points.size(); ++i)
        if (x <= points[i].x) {
            const double t = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
            return Mix(points[i - 1].z, points[i].z, t);
        }
    return points.back().z;
}

namespace {

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * t2 +
            (p1 * 3.0 - p0 - p2 * 3.0 + p3) * t3) *
           0.5;
}

// Resamples a dense polyline to n points evenly spaced by length.
std::vector<Vec3> Resample(const std::vector<Vec3>& dense, int n)
{
    std::vector<double> length(dense.size(), 0.0);
    for (size_t i = 1; i < dense.size(); ++i)
        length[i] = length[i - 1] + Length(dense[i] - dense[i - 1]);
    std::vector<Vec3> out;
    for (int k = 0; k < n; ++k) {
        if (k == n - 1) {
            out.push_back(dense.back());
            break;
        }
        const double target = n > 1 ? length.back() * k / (n - 1) : 0.0;
        size_t i = 1;
        while (i < dense.size() - 1 && length[i] < target)
            ++i;
        const double span = length[i] - length[i - 1];
        const double t = span > 0 ? (target - length[i - 1]) / span : 0.0;
        out.push_back(Lerp(dense[i - 1], dense[i], t));
    }
    return out;
}

} // namespace

std::vector<Vec3> SampleCurve(const std::vector<Vec3>& control, int n)
{
    std::vector<Vec3> dense;
    const size_t m = control.size();
    for (size_t i = 0; i + 1 < m; ++i) {
        const Vec3 p0 = i > 0 ? control[i - 1] : control[i] * 2.0 - control[i + 1];
        const Vec3 p3 = i + 2 < m ? control[i + 2] : control[i + 1] * 2.0 - control[i];
        for (int s = 0; s < 64; ++s)
            dense.push_back(CatmullRom(p0, control[i], control[i + 1], p3, s / 64.0));
    }
    dense.push_back(control.back());
    return Resample(dense, n);
}

std::vector<Vec3> Polyline(const std::vector<Vec3>& control, int n)
{
    std::vector<Vec3> dense;
    for (size_t i = 0; i + 1 < control.size(); ++i)
        for (int s = 0; s < 64; ++s)
            dense.push_back(Lerp(control[i], control[i + 1], s / 64.0));
    dense.push_back(control.back());
    return Resample(dense, n);
}

// ---- shells ------------------------------------------------------------------------

Vec3 SectionPoint(const Section& s, double theta)
{
    const double t = (1.0 - std::cos(theta)) / 2.0;
    double sn = std::sin(theta);
    if (sn < 1e-12)
        sn = 0.0;
    const double y = sn == 0.0 ? 0.0 : -s.w * std::pow(sn, s.power);
    return {Mix(s.xTop, s.xBot, t) + s.bulge * sn, y, Mix(s.zTop, s.zBot, t)};
}

Section BlendSections(const Section& a, const Section& b, double tx, double tz, double tw)
{
    Section s;
    s.xTop = Mix(a.xTop, b.xTop, tx);
    s.xBot = Mix(a.xBot, b.xBot, tx);
    s.bulge = Mix(a.bulge, b.bulge, tx);
    s.zTop = Mix(a.zTop, b.zTop, tz);
    s.zBot = Mix(a.zBot, b.zBot, tz);
    s.w = Mix(a.w, b.w, tw);
    s.power = Mix(a.power, b.power, tw);
    return s;
}

namespace {

Vec3 Normalized(Vec3 v, Vec3 fallback)
{
    const double len = Length(v);
    return len > 1e-12 ? v * (1.0 / len) : fallback;
}

bool OnMidline(const Ring& ring)
{
    for (const Point& p : ring)
        if (std::fabs(p.p.y) > 1e-9)
            return false;
    return true;
}

} // namespace

void GridNormals(std::vector<Ring>& rings)
{
    const int rows = static_cast<int>(rings.size());
    const int cols = static_cast<int>(rings[0].size());
    const bool mirrorFirst = OnMidline(rings.front());
    const bool mirrorLast = OnMidline(rings.back());
    std::vector<Ring> out = rings;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Vec3 p = rings[r][c].p;
            Vec3 prev = p, next = p;
            if (r > 0)
                prev = rings[r - 1][c].p;
            else if (mirrorFirst && rows > 1)
                prev = MirrorY(rings[1][c].p);
            if (r < rows - 1)
                next = rings[r + 1][c].p;
            else if (mirrorLast && rows > 1)
                next = MirrorY(rings[rows - 2][c].p);
            const Vec3 across = next - prev;
            const Vec3 along = rings[r][std::min(c + 1, cols - 1)].p - rings[r][std::max(c - 1, 0)].p;
            // The column's axis: the midpoint of its first and last ring points.
            const Vec3 a = rings[0][c].p, b = rings[rows - 1][c].p;
            const Vec3 axis{(a.x + b.x) / 2, 0.0, (a.z + b.z) / 2};
            const Vec3 out0 = Normalized(p - axis, {0, -1, 0});
            Vec3 n = Normalized(Cross(along, across), out0);
            if (Dot(n, out0) < 0)
                n = n * -1.0;
            out[r][c].n = n;
        }
    rings = out;
}

void FlatNormals(Part& part, Vec3 n)
{
    n = Normalized(n, {0, -1, 0});
    for (Ring& ring : part.rings)
        for (Point& p : ring)
            p.n = n;
}

void SheetNormals(Part& part, Vec3 toward)
{
    // One normal for the sheet from its overall spans: along the rings and
    // from the first ring's centroid to the last's (fans have short rings).
    const Ring& a = part.rings.front();
    const Ring& b = part.rings.back();
    auto centroid = [](const Ring& r) {
        Vec3 sum;
        for (const Point& p : r)
            sum = sum + p.p;
        return sum * (1.0 / r.size());
    };
    const Vec3 along = (a.back().p + b.back().p) - (a.front().p + b.front().p);
    const Vec3 across = centroid(b) - centroid(a);
    Vec3 n = Cross(along, across);
    if (Dot(n, toward) < 0)
        n = n * -1.0;
    FlatNormals(part, Normalized(n, toward));
}

void EyeNormals(Part& part, Vec3 centre)
{
    for (Ring& ring : part.rings)
        for (Point& p : ring)
            p.n = Normalized(p.p - centre, {0, -1, 0});
}

// ---- texture coordinates -------------------------------------------------------------

namespace {

bool IsPlaceholder(const Part& part, int r, int c)
{
    for (const auto& rc : part.placeholders)
        if (rc.first == r && rc.second == c)
            return true;
    return false;
}

} // namespace

Box Bounds(const Part& part)
{
    Box b{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (size_t r = 0; r < part.rings.size(); ++r)
        for (size_t c = 0; c < part.rings[r].size(); ++c) {
            if (IsPlaceholder(part, static_cast<int>(r), static_cast<int>(c)))
                continue;
            const Vec3 p = part.rings[r][c].p;
            b.x0 = std::min(b.x0, p.x);
            b.x1 = std::max(b.x1, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.y1 = std::max(b.y1, p.y);
            b.z0 = std::min(b.z0, p.z);
            b.z1 = std::max(b.z1, p.z);
        }
    return b;
}

void AssignUv(Part& part, double u0, double u1, double v0, double v1, int axis)
{
    const Box b = Bounds(part);
    UvMap& m = part.uv;
    m = UvMap{b.x0, b.x1, axis == 1 ? b.y0 : b.z0, axis == 1 ? b.y1 : b.z1, u0, u1, v0, v1, axis};
    for (size_t r = 0; r < part.rings.size(); ++r)
        for (size_t c = 0; c < part.rings[r].size(); ++c) {
            Point& p = part.rings[r][c];
            if (IsPlaceholder(part, static_cast<int>(r), static_cast<int>(c))) {
                p.u = p.v = 0.0;
                continue;
            }
            const double s = axis == 1 ? p.p.y : p.p.z;
            p.u = m.x1 > m.x0 ? Mix(u0, u1, (p.p.x - m.x0) / (m.x1 - m.x0)) : (u0 + u1) / 2;
            p.v = m.s1 > m.s0 ? Mix(v0, v1, (s - m.s0) / (m.s1 - m.s0)) : (v0 + v1) / 2;
        }
}

double Hash(double x, double y)
{
    const double h = std::sin(x * 127.1 + y * 311.7) * 43758.5453;
    return h - std::floor(h);
}

} // namespace fishgen

using namespace fishgen;

namespace {

// A float literal with six significant digits, whatever the locale.
std::string Num(double v)
{
    if (std::fabs(v) < 5e-8)
        v = 0.0;
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v),
                                   std::chars_format::general, 6)
                         .ptr;
    std::string s(buf, end);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s + "f";
}

void WriteTables(std::ostringstream& out, const Species& species)
{
    const int n = species.number;
    out << "\n// Species " << n << "\n";
    for (size_t t = 0; t < species.parts.size(); ++t) {
        const Part& part = species.parts[t];
        for (size_t r = 0; r < part.rings.size(); ++r) {
            out << "const FishVertex k" << n << "_" << t << "_" << r << "[] = {";
            for (const Point& p : part.rings[r])
                out << "\n    {" << Num(p.p.x) << ", " << Num(p.p.y) << ", " << Num(p.p.z) << ", "
                    << Num(p.n.x) << ", " << Num(p.n.y) << ", " << Num(p.n.z) << ", " << Num(p.u)
                    << ", " << Num(p.v) << "},";
            out << "\n};\n";
        }
        out << "const FishRing k" << n << "_" << t << "[] = {";
        for (size_t r = 0; r < part.rings.size(); ++r)
            out << "{k" << n << "_" << t << "_" << r << ", " << part.rings[r].size() << "}, ";
        out << "}; // " << part.name << "\n";
    }
}

void WriteParts(std::ostringstream& out, const Species& species)
{
    const int n = species.number;
    out << "const FishPart g_fish" << n << "Mesh[] = {\n";
    for (size_t t = 0; t < species.parts.size(); ++t)
        out << "    {k" << n << "_" << t << ", " << species.parts[t].rings.size() << "},\n";
    out << "};\n";
}

// Paints the skin: every texel takes the colour of the model point that the
// part owning it maps there; texels just outside a region take its colour
// too, so filtering at a part's edge picks up no foreign colour.
std::vector<unsigned char> PaintSkin(const Species& species, int size)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(size) * size * 3);
    const double margin = 4.0 / size;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const double tu = (i + 0.5) / size;
            const double tv = 1.0 - (j + 0.5) / size; // BMP rows bottom-up: v = 0 at the bottom
            Rgb color = species.ground;
            bool found = false;
            for (int pass = 0; pass < 2 && !found; ++pass) {
                const double grow = pass == 0 ? 0.0 : margin;
                for (int t : species.paintOrder) {
                    const Part& part = species.parts[t];
                    const UvMap& m = part.uv;
                    for (int ku = -1; ku <= 2; ++ku)
                        for (int kv = -1; kv <= 2; ++kv) {
                            const double u = tu + ku, v = tv + kv;
                            const double lo_u = std::min(m.u0, m.u1), hi_u = std::max(m.u0, m.u1);
                            const double lo_v = std::min(m.v0, m.v1), hi_v = std::max(m.v0, m.v1);
                            if (u < lo_u - grow || u > hi_u + grow || v < lo_v - grow ||
                                v > hi_v + grow)
                                continue;
                            const double fu = std::clamp((u - m.u0) / (m.u1 - m.u0), 0.0, 1.0);
                            const double fv = std::clamp((v - m.v0) / (m.v1 - m.v0), 0.0, 1.0);
                            color = species.color(t, Mix(m.x0, m.x1, fu), Mix(m.s0, m.s1, fv));
                            found = true;
                        }
                }
            }
            unsigned char* px = &rgb[(static_cast<size_t>(j) * size + i) * 3];
            const double c[3] = {color.r, color.g, color.b};
            for (int k = 0; k < 3; ++k)
                px[k] = static_cast<unsigned char>(std::lround(std::clamp(c[k], 0.0, 1.0) * 255.0));
        }
    return rgb;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp SKINDIR [--report]\n", argv[0]);
        return 2;
    }
    const bool report = argc > 3 && std::string(argv[3]) == "--report";
    const Species all[] = {
        BuildSpecies6(),
        BuildSpecies3(),
        BuildSpecies23(),
        BuildSpecies24(),
        BuildSpecies5(),
        BuildSpecies17(),
        BuildSpecies22(),
        BuildSpecies14(),
        BuildSpecies1(),
        BuildSpecies11(),
        BuildSpecies12(),
        BuildSpecies13(),
        BuildSpecies15(),
        BuildSpecies18(),
        BuildSpecies19(),
        BuildSpecies20(),
        BuildSpecies9(),
        BuildSpecies7(),
        BuildSpecies2(),
        BuildSpecies16(),
        BuildSpecies0(),
        BuildSpecies8(),
        BuildSpecies21(),
        BuildSpecies4(),
        BuildSpecies10(),
    };

    std::ostringstream out;
    out << "// Generated by tidelume_gen_fish from tools/gen_fish_species.cpp. Do not edit.\n"
        << "#include \"fish/FishMeshData.h\"\n\nnamespace {\n";
    for (const Species& s : all)
        WriteTables(out, s);
    out << "\n} // namespace\n\n";
    for (const Species& s : all)
        WriteParts(out, s);
    {
        std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) {
            std::fprintf(stderr, "tidelume_gen_fish: cannot write %s\n", argv[1]);
            return 1;
        }
    }
    for (const Species& s : all) {
        const int size = 256;
        const std::string path = std::string(argv[2]) + "/fish" + std::to_string(s.number) + ".bmp";
        if (!asset::WriteBmp24(path, size, size, PaintSkin(s, size))) {
            std::fprintf(stderr, "tidelume_gen_fish: cannot write %s\n", path.c_str());
            return 1;
        }
        if (report)
            for (const Part& p : s.parts) {
                const Box b = Bounds(p);
                std::printf("%2d %-16s x %.4f..%.4f  y %.4f..%.4f  z %.4f..%.4f\n", s.number,
                            p.name.c_str(), b.x0, b.x1, b.y0, b.y1, b.z0, b.z1);
            }
    }
    return 0;
}
