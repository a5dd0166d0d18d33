#pragma once
// Names of the model's classes, for headers that need only a pointer or a reference.
namespace _KORRIN_ {
class Catalog_TsBuffer;
class DropTags;
class Geometry;
class Geometry_Core;
class LineAngle;
class PatchPiece;
class PatchRegister;
class PatternPart;
class PatternRegister;
class Piece;
class PiecesByModulo;
class PiecesByModulo_Iter;
class Pieces_FileIO;
class Pieces_FileIO_Core;
class QPieces;
class StripPiece;
class UndoRedo;
class VisPat;
struct Line;
struct PointsExtent;
struct Polygon;
struct PolygonPointsParams;
struct RepeatSizesParams;
struct SplitPolyResult;
struct TolPt;
}  // namespace _KORRIN_
