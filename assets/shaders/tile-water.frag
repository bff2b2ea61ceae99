// The water of a grid of cells, on a sheet that covers the view.

// The share of the view that one cell takes.
uniform vec4 _GridSize;
// Columns and rows of `_WaterData`, and how far into its cell the view's corner lies. One more cell lies before that.
uniform vec4 _SizeNOffset;
// Rows from the top. x is the fill, or -1 for a solid tile; y is how high the cell is drawn.
const int kMostCells = 208;
uniform vec4 _WaterData[kMostCells];
uniform vec4 _Water;
uniform vec4 _Line;

const float kLineWidth = 0.035;

vec4 cellAt(vec2 cell) {
    int index = int((_SizeNOffset.y - 1.0 - cell.y) * _SizeNOffset.x + cell.x);
    return index >= 0 && index < kMostCells ? _WaterData[index] : vec4(0);
}

void main() {
    vec2 place = local / _GridSize.xy + _SizeNOffset.zw + 1.0;
    vec2 cell = floor(place);
    float depth = cellAt(cell).y - (place.y - cell.y);
    bool open = cellAt(cell).y < 1.0 || cellAt(cell + vec2(0, 1)).x == 0.0;
    result = depth > 0.0 ? premultiplied(open && depth < kLineWidth ? _Line : _Water) * tint : vec4(0);
}
