#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tinctara {

// The arithmetic of the proportional grid, in twips, free of any window so it can be checked
// on its own. Controls are chosen by fragments of their names, so renaming one moves it.

struct GridUnits {
    int32_t UnitWidth = 0;
    int32_t UnitHeight = 0;
};

// The window's outer size makes 4.1 columns and 21 rows.
GridUnits UnitsForOuterSize(double outerWidth, double outerHeight);

enum class TextAlignment { Unchanged, Right, Centred };

struct ControlPlacement {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool textBoxFace = false; // takes the text boxes' face
    TextAlignment alignment = TextAlignment::Unchanged;
    std::string caption; // empty: keeps its caption
};

// Where every named control goes for the given units: the generic pass by name fragments,
// then the placements of particular controls. Names absent from the list are skipped.
std::map<std::string, ControlPlacement> PlaceControls(const std::vector<std::string> &names,
                                                      GridUnits units);

// Every name the placements of particular controls refer to, for checking against the window.
std::vector<std::string_view> NamesPlacedByName();

// The point size a control shows for its unrounded scaled size: rounded half up, at least 2.
// Only the shown size is rounded, so shrinking and restoring the window gives back the sizes.
int ShownPointSize(double unroundedSize);

} // namespace tinctara
