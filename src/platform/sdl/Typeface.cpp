/*
 * Measures and draws text with two font files, the second filling in for characters that the first
 * lacks. Each character is resolved once to a face, a code and an advance at size 1, and both
 * measuring and drawing go through that table. Drawing splits the text into runs of one face and
 * merges each into a coverage bitmap.
 */
#include "platform/sdl/Typeface.h"

#include "platform/Files.h"
#include "platform/sdl/Handle.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Tried in this order; a later face is loaded only once a character is missing from those before
// it.
constexpr std::array faceFiles{QUORVEL_FONT_FOLDER "/NanumSquareRoundB.ttf",
                               QUORVEL_FONT_FOLDER "/NanumBarunGothicBold.ttf"};
/// Stands for a character that no face has.
constexpr char32_t emptySquare = U'□';
// Advances come as whole pixels, so measuring this large keeps them exact to about a thousandth of
// the size.
constexpr int measuringSize = 1000;

} // namespace

/// One font file.
class Typeface::Face {
public:
    explicit Face(const char* file)
        : bytes_(readFile(file).value_or("")), measuring_(open(file)), drawing_(open(file)) {
        // Unhinted advances scale evenly to every size. Kerning is off for drawing because the
        // widths are plain sums of advances, and a kerned run would not match them.
        TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontKerning(drawing_.get(), 0);
    }

    /// Zero when the face lacks the character; the rounded face lists some that it leaves blank.
    float advance(char16_t code) const {
        int left = 0;
        int right = 0;
        int advance = 0;
        const bool has = TTF_GlyphIsProvided(measuring_.get(), code) != 0 &&
                         TTF_GlyphMetrics(measuring_.get(), code, &left, &right, nullptr, nullptr, &advance) == 0 &&
                         (right > left || code == u' ');
        return has ? static_cast<float>(advance) / measuringSize : 0;
    }

    void draw(const std::vector<Uint16>& codes, float size, int left, int baseline, Coverage& ink) {
        // Sizes are whole points, so a point is made an eighth of a pixel.
        constexpr unsigned dotsPerInch = 9;
        // A size of 20.3 becomes 162 points, which is 20.25 pixels. The size is set only when it
        // changes, as the library then drops its rendered glyphs.
        if (const int points = static_cast<int>(std::lround(size * 8)); points != points_) {
            points_ = points;
            TTF_SetFontSizeDPI(drawing_.get(), points, dotsPerInch, dotsPerInch);
        }
        const Surface run(TTF_RenderUNICODE_Blended(drawing_.get(), codes.data(), {255, 255, 255, 255}));
        if (!run) {
            return;
        }
        const int top = baseline - TTF_FontAscent(drawing_.get());
        for (int y = std::max(0, -top); y < std::min(run->h, ink.height - top); ++y) {
            const auto* from = static_cast<const Uint32*>(run->pixels) + std::ptrdiff_t{y} * run->pitch / 4;
            std::uint8_t* to = ink.row(top + y);
            // Both loops clip the run to the bitmap: with `left` at -3 the first column read is 3.
            for (int x = std::max(0, -left); x < std::min(run->w, ink.width - left); ++x) {
                // The top byte is the alpha. Taking the larger value lets neighbouring glyphs
                // overlap without one erasing the other.
                to[left + x] = std::max(to[left + x], static_cast<std::uint8_t>(from[x] >> 24U));
            }
        }
    }

private:
    using Font = Handle<TTF_Font, TTF_CloseFont>;

    // SDL reads the bytes in place, so `bytes_` must be declared before both fonts: it is then
    // filled before they open and freed after they close. The 1 hands the stream to the font,
    // which closes it.
    Font open(const std::string& file) const {
        Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, measuringSize));
        if (!font) {
            throw std::runtime_error("cannot read the font " + file);
        }
        return font;
    }

    /// Kept in memory, because the library would go back to the file for every glyph.
    std::string bytes_;
    Font measuring_;
    Font drawing_;
    int points_ = 0;
};

Typeface::Typeface() {
    if (TTF_Init() != 0) {
        fail("cannot start the font library");
    }
}

Typeface::~Typeface() {
    // Fonts must be closed before the library shuts down, and members would otherwise be destroyed
    // only after this body.
    faces_ = {};
    TTF_Quit();
}

float Typeface::width(std::u32string_view characters) {
    float sum = 0;
    for (const char32_t character : characters) {
        sum += glyph(character).advance;
    }
    return sum;
}

void Typeface::draw(std::u32string_view characters, float size, float left, int baseline, Coverage& ink) {
    while (!characters.empty()) {
        Face* face = glyph(characters.front()).face;
        std::vector<Uint16> codes;
        while (codes.size() < characters.size() && glyph(characters[codes.size()]).face == face) {
            codes.push_back(glyph(characters[codes.size()]).code);
        }
        const std::u32string_view run = characters.substr(0, codes.size());
        // The library reads up to a zero. It is added after `run` is cut, so that it does not
        // count as a character.
        codes.push_back(0);
        face->draw(codes, size, static_cast<int>(std::lround(left)), baseline, ink);
        // The place advances unrounded and is rounded only for drawing, so errors do not add up
        // over the runs.
        left += width(run) * size;
        characters.remove_prefix(run.size());
    }
}

const Typeface::Glyph& Typeface::glyph(char32_t character) {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) {
        return known->second;
    }
    const auto code = static_cast<char16_t>(character);
    // Only 16-bit codes can be looked up: U+1F600 would be cut to 0xF600, differs from its code
    // and skips the faces. Control characters skip them too.
    for (std::size_t index = 0; index < faces_.size() && code == character && code >= u' '; ++index) {
        if (!faces_[index]) {
            faces_[index] = std::make_unique<Face>(faceFiles[index]);
        }
        if (const float advance = faces_[index]->advance(code); advance > 0) {
            return glyphs_[character] = {faces_[index].get(), code, advance};
        }
    }
    // The substitute is stored under the character itself, so the faces are not searched for it
    // again.
    return glyphs_[character] = glyph(character == emptySquare ? U'?' : emptySquare);
}

} // namespace platform::sdl
