/*
 * Turns the window's outer size into a column width and a row height, and control names into
 * rectangles, alignments and captions. PlaceControls works in two passes: GenericPlacement derives
 * a first position from fragments of each name, then the rows of SpecificPlacements override parts
 * of it in table order. What a row leaves unset keeps its generic value. No state is kept between
 * calls, so the same names and units give the same layout.
 */
#include "LayoutGrid.h"

#include "Texts.h"

#include <algorithm>
#include <cmath>

namespace tinctara {
namespace {

bool Has(std::string_view name, std::string_view fragment) {
    return name.find(fragment) != std::string_view::npos;
}

// The tests are not exclusive, and later ones override earlier ones. OutGreenTXT, for example,
// gets row 12, column 1 and one cell of size, while Out1677TXT gets row 12, column 0 and is
// widened to 3 columns at the end. A name that matches nothing stays one cell at the top left.
ControlPlacement GenericPlacement(std::string_view name, GridUnits u) {
    ControlPlacement p;
    p.width = u.UnitWidth;
    p.height = u.UnitHeight;
    if (Has(name, "PIC")) {
        p.width = 4 * u.UnitWidth;
        p.height = 3 * u.UnitHeight;
    }
    if (Has(name, "SLD")) {
        p.width = 4 * u.UnitWidth;
    }
    if (Has(name, "TXT")) {
        p.alignment = TextAlignment::Right;
        p.textBoxFace = true;
        if (Has(name, "In")) {
            p.top = 5 * u.UnitHeight;
        }
        if (Has(name, "Out")) {
            p.top = 12 * u.UnitHeight;
        }
        if (Has(name, "Red")) {
            p.left = 0;
        } else if (Has(name, "Green")) {
            p.left = u.UnitWidth;
        } else if (Has(name, "Blue")) {
            p.left = 2 * u.UnitWidth;
        }
    }
    // The fragments include TXT so that the buttons with 1677 or FF in their names keep a single
    // column.
    if (Has(name, "1677TXT") || Has(name, "FFTXT")) {
        p.width = 3 * u.UnitWidth;
    }
    return p;
}

// A coordinate given either in grid units or as that of another control already placed.
struct Coordinate {
    int32_t units = -1; // -1: not set by this step
    const char *sameAs = nullptr;
};

// The defaults mean "leave the generic value", so a row states just what differs; 0 is a real row
// or column and cannot serve as that mark.
struct SpecificPlacement {
    const char *name;
    Coordinate top;
    Coordinate left;
    int32_t widthColumns = -1;
    int32_t heightRows = -1;
    TextAlignment alignment = TextAlignment::Unchanged;
    const char *caption = nullptr;
};

// In the order the placements are made: later rows may refer to controls placed before them.
const SpecificPlacement SpecificPlacements[] = {
    {"InRedSLD", {0}, {}},
    {"InGreenSLD", {1}, {}},
    {"InBlueSLD", {2}, {}},
    {"InFFTXT", {3}, {}},
    {"BTN_FF", {-1, "InFFTXT"}, {3}, -1, -1, TextAlignment::Unchanged, BTN_FFCaption},
    {"In1677TXT", {4}, {}},
    {"BTN_1677to255",
     {-1, "In1677TXT"},
     {3},
     -1,
     -1,
     TextAlignment::Unchanged,
     BTN_1677to255Caption},
    {"BTN_255to1677",
     {-1, "InRedTXT"},
     {3},
     -1,
     -1,
     TextAlignment::Unchanged,
     BTN_255to1677Caption},
    {"InCLRPIC", {6}, {}},
    {"OutCLRPIC", {9}, {}},
    {"ExitBTN", {-1, "OutRedTXT"}, {3}, -1, -1, TextAlignment::Unchanged, ExitBTNCaption},
    {"Out1677TXT", {13}, {}},
    {"DarkBTN",
     {-1, "Out1677TXT"},
     {-1, "ExitBTN"},
     -1,
     -1,
     TextAlignment::Unchanged,
     DarkBTNCaption},
    {"OutFFTXT", {14}, {}},
    {"BrightBTN",
     {-1, "OutFFTXT"},
     {-1, "DarkBTN"},
     -1,
     -1,
     TextAlignment::Unchanged,
     BrightBTNCaption},
    {"BrightSLD", {15}, {}, -1, 2},
    {"BrightLogCHK", {17}, {3}, 1, 1, TextAlignment::Unchanged, BrightLogCHKCaption},
    {"CommentTXT", {17}, {}, 3, -1, TextAlignment::Centred},
    {"WriteFileBTN", {18}, {}, 3, -1, TextAlignment::Unchanged, WriteFileBTNCaption},
};

} // namespace

// An outer size of 6150 by 9450 gives units of 1500 and 450. The widest controls take 4 columns
// and the lowest ends at row 19, so 0.1 column and 2 rows remain, from which the frame and title
// bar also take their share.
GridUnits UnitsForOuterSize(double outerWidth, double outerHeight) {
    return {static_cast<int32_t>(std::floor(outerWidth / 4.1 + 0.5)),
            static_cast<int32_t>(std::floor(outerHeight / 21 + 0.5))};
}

std::map<std::string, ControlPlacement> PlaceControls(const std::vector<std::string> &names,
                                                      GridUnits units) {
    std::map<std::string, ControlPlacement> placed;
    // This pass must finish before the table is read: BTN_255to1677 takes its top from InRedTXT,
    // which has no row of its own.
    for (const std::string &name : names) {
        placed[name] = GenericPlacement(name, units);
    }
    // A reference wins over units. If the control referred to is not in the list, or neither is
    // set, the field keeps its generic value.
    auto resolve = [&](const Coordinate &c, int32_t unit, int32_t ControlPlacement::*field,
                       ControlPlacement &target) {
        if (c.sameAs != nullptr) {
            const auto other = placed.find(c.sameAs);
            if (other != placed.end()) {
                target.*field = other->second.*field;
            }
        } else if (c.units >= 0) {
            target.*field = c.units * unit;
        }
    };
    // Order matters because a reference copies the value as it stands now. With a unit width of
    // 1500, ExitBTN goes to 4500, DarkBTN copies that and BrightBTN copies DarkBTN; placed ahead
    // of ExitBTN, DarkBTN would copy the generic 0.
    for (const SpecificPlacement &s : SpecificPlacements) {
        const auto it = placed.find(s.name);
        if (it == placed.end()) {
            continue;
        }
        ControlPlacement &p = it->second;
        resolve(s.top, units.UnitHeight, &ControlPlacement::top, p);
        resolve(s.left, units.UnitWidth, &ControlPlacement::left, p);
        if (s.widthColumns >= 0) {
            p.width = s.widthColumns * units.UnitWidth;
        }
        if (s.heightRows >= 0) {
            p.height = s.heightRows * units.UnitHeight;
        }
        if (s.alignment != TextAlignment::Unchanged) {
            p.alignment = s.alignment;
        }
        // A std::string must not be assigned a null pointer, and an empty caption tells the window
        // to keep the button's text.
        if (s.caption != nullptr) {
            p.caption = s.caption;
        }
    }
    return placed;
}

// Names come in table order and may repeat: InFFTXT appears for its own row and again as the
// reference of BTN_FF. The views point at string literals, so they outlive the call.
std::vector<std::string_view> NamesPlacedByName() {
    std::vector<std::string_view> names;
    for (const SpecificPlacement &s : SpecificPlacements) {
        names.push_back(s.name);
        for (const char *other : {s.top.sameAs, s.left.sameAs}) {
            if (other != nullptr) {
                names.push_back(other);
            }
        }
    }
    return names;
}

int ShownPointSize(double unroundedSize) {
    // 10.5 shows as 11, 10.4 as 10, and 0.3 as 2; the lower bound also keeps zero away from QFont,
    // which needs a positive point size.
    return std::max(2, static_cast<int>(std::floor(unroundedSize + 0.5)));
}

} // namespace tinctara
