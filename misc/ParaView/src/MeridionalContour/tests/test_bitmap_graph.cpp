// Bitmap drawing and pixel-graph operations of the meridional contour.
#include "MeridionalContour.hpp"
#include "Passages.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace meridional;

namespace
{
// A bitmap from rows of text, row 0 first; '#' is a pixel with the given flags.
Bitmap fromText(const std::vector<std::string>& rows, u64& nx, u64& ny, char flags = MeshBit)
{
  // The picture sets the grid size: ny is the number of rows and nx the length of the first row.
  // At least one row is needed, and no row may be shorter than the first, since each is read up to
  // nx. Both sizes are overwritten at every call, so a second picture in a test replaces the first
  // one's.
  ny = rows.size();
  nx = rows[0].size();
  // Pixels are stored row by row: column c of row r is at r * nx + c, so in a grid 6 wide column 1
  // of row 2 is pixel 13.
  Bitmap b(nx * ny, 0);
  for (u64 r = 0; r < ny; ++r)
    for (u64 c = 0; c < nx; ++c)
      if (rows[r][c] == '#')
        b[r * nx + c] = flags;
  return b;
}

// The inverse of fromText for the chosen bits. One common bit is enough for a '#', so a mask of
// several bits shows the pixels that have at least one of them.
std::vector<std::string> toText(const Bitmap& b, u64 nx, u64 ny, char flags)
{
  std::vector<std::string> rows(ny, std::string(nx, '.'));
  for (u64 r = 0; r < ny; ++r)
    for (u64 c = 0; c < nx; ++c)
      if (b[r * nx + c] & flags)
        rows[r][c] = '#';
  return rows;
}

int links(const GraphNode& n)
{
  // A slot holds the index of the neighbouring node or -1. The test has to be against -1, because
  // 0 is the index of a real node.
  int k = 0;
  for (int l : n.link)
    k += l != -1;
  return k;
}

std::string slurp(const char* name)
{
  // A file that cannot be opened gives an empty string, so a listing that was not written fails
  // the comparison of its text.
  std::ifstream in(name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
} // namespace

TEST(Flags, AllOrAny)
{
  // The last argument asks for all bits of the mask (true) or for at least one (false): 0x02 has
  // one of the two bits in 0x06, so it fails the first way and passes the second.
  EXPECT_TRUE(check_flags(0x06, 0x06, true));
  EXPECT_FALSE(check_flags(0x02, 0x06, true));
  EXPECT_TRUE(check_flags(0x02, 0x06, false));
  EXPECT_FALSE(check_flags(0x01, 0x06, false));
}

// End points as column and row, and the 5 x 4 picture that the segment must leave.
struct LineCase
{
  int c1, r1, c2, r2;
  std::vector<std::string> expected;
};

TEST(Drawing, SegmentsMarkTheirPixelsOnce)
{
  // The slanted cases fix the rounding: fractions are cut off, not rounded. From (4,0) to (0,1)
  // the row is 0.25, 0.5 and 0.75 at columns 3, 2 and 1, which all stay in row 0; only column 0
  // reaches row 1.
  const std::vector<LineCase> cases = {
    {2, 1, 2, 1, {".....", "..#..", ".....", "....."}},
    {0, 2, 4, 2, {".....", ".....", "#####", "....."}},
    {3, 0, 3, 3, {"...#.", "...#.", "...#.", "...#."}},
    {0, 0, 3, 3, {"#....", ".#...", "..#..", "...#."}},
    {4, 0, 0, 1, {".####", "#....", ".....", "....."}},
    {1, 3, 3, 0, {"...#.", "..#..", ".#...", ".#..."}},
  };
  MeridionalContour contour;
  for (const LineCase& c : cases)
  {
    const u64 nx = 5, ny = 4;
    Bitmap b(nx * ny, 0);
    u64 count = 0;
    // The count is passed by reference and added to, so it has to start at zero to equal the
    // number of marked pixels.
    contour.ProjectLineToSamplingMesh(HubBit, b, nx, ny, c.c1, c.r1, c.c2, c.r2, count);
    EXPECT_EQ(toText(b, nx, ny, HubBit), c.expected) << c.c1 << "," << c.r1 << " - " << c.c2 << "," << c.r2;
    u64 marked = 0;
    for (char p : b)
      marked += p != 0;
    EXPECT_EQ(count, marked);
    // The same flag again adds nothing; another flag counts every pixel again.
    u64 again = 0;
    contour.ProjectLineToSamplingMesh(HubBit, b, nx, ny, c.c1, c.r1, c.c2, c.r2, again);
    EXPECT_EQ(again, 0u);
    contour.ProjectLineToSamplingMesh(ShroudBit, b, nx, ny, c.c1, c.r1, c.c2, c.r2, again);
    EXPECT_EQ(again, marked);
  }
}

TEST(Drawing, PixelsOutsideTheGridAreSkipped)
{
  MeridionalContour contour;
  const u64 nx = 4, ny = 3;
  Bitmap b(nx * ny, 0);
  u64 count = 0;
  // Of rows -5 to 10 only 0, 1 and 2 exist, hence three pixels. The second segment lies wholly to
  // the right of the grid and leaves the running count at 3.
  contour.ProjectLineToSamplingMesh(MeshBit, b, nx, ny, 2, -5, 2, 10, count);
  EXPECT_EQ(count, 3u);
  contour.ProjectLineToSamplingMesh(MeshBit, b, nx, ny, 7, 0, 9, 2, count);
  EXPECT_EQ(count, 3u);
}

TEST(Drawing, CircMeanVariantKeepsColumnZeroFree)
{
  MeridionalContour contour(ContourOptions::circMean());
  const u64 nx = 3, ny = 3;
  Bitmap b(nx * ny, 0);
  u64 count = 0;
  // The segment is asked for in column 0 but appears in column 1.
  contour.ProjectLineToSamplingMesh(MeshBit, b, nx, ny, 0, 0, 0, 2, count);
  EXPECT_EQ(toText(b, nx, ny, MeshBit), (std::vector<std::string>{".#.", ".#.", ".#."}));
}

TEST(Neighbours, CountsAtCornersEdgesAndInside)
{
  // Eight entries are the most a pixel can need; the return value tells how many were filled. They
  // are pixel indices, row * 5 + column, listed clockwise from the upper left with those outside
  // the grid left out. At the corner (0,0) the first one left is therefore the right neighbour,
  // pixel 1.
  u64 out[8];
  EXPECT_EQ(MeridionalContour::GetRectNeighbours(0, 0, 5, 4, out), 3u);
  EXPECT_EQ(out[0], 1u); // right
  EXPECT_EQ(MeridionalContour::GetRectNeighbours(2, 0, 5, 4, out), 5u);
  EXPECT_EQ(MeridionalContour::GetRectNeighbours(2, 2, 5, 4, out), 8u);
  EXPECT_EQ(out[0], 1u * 5 + 1); // up-left first
  EXPECT_EQ(out[7], 2u * 5 + 1); // left last
}

TEST(Graph, LinksAndListing)
{
  u64 nx, ny;
  const Bitmap b = fromText({"......", "..###.", ".#....", "......"}, nx, ny);
  MeridionalContour contour;
  // The listing is written only while DebugOutput is set, so this has to come before the graph is
  // built.
  contour.DebugOutput = 1;
  Graph g;
  contour.ConstructContourGraph(MeshBit, g, b, nx, ny, false, "test-listing.txt");
  // Nodes are numbered in row order: (2,1), (3,1), (4,1), then (1,2). Link slots run clockwise
  // from 0 at the upper left, so the way back is four slots further: 3 pairs with 7, and 2 with 6.
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].link[3], 1); // right
  EXPECT_EQ(g[1].link[7], 0); // left
  EXPECT_EQ(g[3].link[2], 0); // the diagonal pair: up-right ...
  EXPECT_EQ(g[0].link[6], 3); // ... and down-left
  // The letter after each node is its slot, a for 0 up to h for 7: node 0 has node 1 in slot 3 (d)
  // and node 3 in slot 6 (g).
  EXPECT_EQ(slurp("test-listing.txt"),
    "    0[2,1] -> ( 1d 3g )\n    1[3,1] -> ( 2d 0h )\n    2[4,1] -> ( 1h )\n    3[1,2] -> ( 0c )\n");

  // The listing line of the documentation: node 12 at column 30, row 5, between 11 and 13.
  Graph line;
  for (int i = 0; i < 14; ++i)
  {
    GraphNode n;
    // Each slot must be set to -1 first, as a zero would be a link to node 0.
    std::fill(std::begin(n.link), std::end(n.link), -1);
    n.col = 18 + i;
    n.row = 5;
    if (i > 0)
    {
      n.link[7] = i - 1;
      // The new node is not yet in the list, so back() is still node i - 1 and both directions get
      // linked.
      line.back().link[3] = i;
    }
    line.push_back(n);
  }
  contour.WriteGraphListing("test-listing.txt", line);
  EXPECT_NE(slurp("test-listing.txt").find("\n    12[30,5] -> ( 13d 11h )\n"), std::string::npos);
  // The file has to go before the last check, which would otherwise find this listing.
  std::remove("test-listing.txt");

  // Without DebugOutput no listing is written.
  contour.DebugOutput = 0;
  Graph h;
  contour.ConstructContourGraph(MeshBit, h, b, nx, ny, false, "test-listing.txt");
  EXPECT_FALSE(std::ifstream("test-listing.txt").good());
}

TEST(Graph, MostDistantAndPeripheralPoints)
{
  u64 nx, ny;
  const Bitmap b = fromText({"#.....", ".#....", "..####", "......"}, nx, ny);
  MeridionalContour contour;
  Graph g;
  contour.ConstructContourGraph(MeshBit, g, b, nx, ny, false, nullptr);
  ASSERT_EQ(g.size(), 6u);
  // The six pixels form one chain with its ends at nodes 0 and 5, so each end is the farthest node
  // from the other.
  EXPECT_EQ(contour.GetGraphMostDistantPoint(g, 0), 5u);
  EXPECT_EQ(contour.GetGraphMostDistantPoint(g, 5), 0u);
  const auto [p, q] = contour.GetGraphPeripheralPoints(g);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(q, 5);
  // An isolated node reaches nothing: the start itself is the answer.
  const Bitmap single = fromText({"#.", ".."}, nx, ny);
  Graph s;
  contour.ConstructContourGraph(MeshBit, s, single, nx, ny, false, nullptr);
  EXPECT_EQ(contour.GetGraphMostDistantPoint(s, 0), 0u);
}

TEST(Graph, ShortestChainOnARing)
{
  u64 nx, ny;
  const Bitmap b = fromText({".....", ".###.", ".#.#.", ".###.", "....."}, nx, ny);
  MeridionalContour contour;
  Graph g;
  contour.ConstructContourGraph(MeshBit, g, b, nx, ny, false, nullptr);
  ASSERT_EQ(g.size(), 8u);
  // From the top-left to the bottom-right corner: the half that the slot order reaches first
  // when walking back from the end (up before left), linked in order.
  contour.ShortestSubGraph(g, 0, 7, nullptr);
  // The graph is replaced by the chain and renumbered. Both halves of the ring take three steps,
  // since the diagonal from (2,1) to (3,2) cuts off the corner (3,1).
  ASSERT_EQ(g.size(), 4u);
  const std::vector<std::pair<int, int>> expected{{1, 1}, {2, 1}, {3, 2}, {3, 3}};
  for (std::size_t i = 0; i < g.size(); ++i)
  {
    EXPECT_EQ(std::make_pair(g[i].col, g[i].row), expected[i]);
    // An end of the chain keeps one link and an inner node two, so no link to a dropped pixel may
    // remain.
    EXPECT_EQ(links(g[i]), i == 0 || i + 1 == g.size() ? 1 : 2);
  }
  EXPECT_EQ(g[1].link[4], 2); // down-right
  EXPECT_EQ(g[2].link[0], 1);
  // Unreachable target: the single node 'to'.
  const Bitmap two = fromText({"#..#"}, nx, ny);
  Graph t;
  contour.ConstructContourGraph(MeshBit, t, two, nx, ny, false, nullptr);
  contour.ShortestSubGraph(t, 0, 1, nullptr);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].col, 3);
}

struct FilterCase
{
  const char* what;
  std::vector<std::string> before, after;
};

TEST(Graph, FilterSharpEdgesEatsSpursAndCorners)
{
  // Removal repeats: an open line loses its ends, then the new ends, until nothing is left. In the
  // square ring the corner (1,1) goes because its neighbours (2,1) and (1,2) already touch
  // diagonally, and the ring stays closed without it.
  const std::vector<FilterCase> cases = {
    {"open line", {"......", ".####.", "......"}, {"......", "......", "......"}},
    {"isolated pixel", {"...", ".#.", "..."}, {"...", "...", "..."}},
    {"diamond ring stays", {".....", "..#..", ".#.#.", "..#..", "....."}, {".....", "..#..", ".#.#.", "..#..", "....."}},
    {"square ring loses corners whose neighbours touch", {".....", ".###.", ".#.#.", ".###.", "....."},
      {".....", "..#..", ".#.#.", "..#..", "....."}},
    {"ring with a spur", {"........", ".###....", ".#.####.", ".###....", "........"},
      {"........", "..#.....", ".#.#....", "..#.....", "........"}},
  };
  MeridionalContour contour;
  for (const FilterCase& c : cases)
  {
    u64 nx, ny;
    // Each pixel gets a second bit as a control, to show that the filter clears the boundary bits
    // alone.
    Bitmap b = fromText(c.before, nx, ny, MeshBit | ContourBit);
    Graph g;
    contour.ConstructContourGraph(MeshBit, g, b, nx, ny, false, nullptr);
    contour.FilterSharpEdges(g, b, nx, ny);
    EXPECT_EQ(toText(b, nx, ny, BoundaryBits), c.after) << c.what;
    // Bit 0x10 is not touched.
    EXPECT_EQ(toText(b, nx, ny, ContourBit), c.before) << c.what;
  }
}

TEST(Graph, MarkContourMarksTheOutsideFacingPixels)
{
  u64 nx, ny;
  Bitmap closed = fromText({"......", ".####.", ".#..#.", ".####.", "......"}, nx, ny);
  EXPECT_EQ(MeridionalContour::MarkContour(closed, nx, ny), nx * ny);
  EXPECT_EQ(toText(closed, nx, ny, ContourBit), (std::vector<std::string>{"......", ".####.", ".#..#.", ".####.", "......"}));
  // The fill's own marks must be gone when the call returns.
  for (char p : closed)
    EXPECT_EQ(p & VisitedBit, 0);

  // A ring with an inner wall: inside pixels facing the hole are not marked.
  Bitmap inner = fromText({".......", ".#####.", ".#.#.#.", ".#####.", "......."}, nx, ny);
  MeridionalContour::MarkContour(inner, nx, ny);
  EXPECT_EQ(toText(inner, nx, ny, ContourBit)[2], ".#...#.");

  // An open ring lets the fill leak in: the inner wall is marked too.
  Bitmap open = fromText({".......", ".##.##.", ".#.#.#.", ".#####.", "......."}, nx, ny);
  // The gap at column 3 of row 1 lies directly above the wall pixel at column 3 of row 2, which
  // now faces the outside.
  MeridionalContour::MarkContour(open, nx, ny);
  EXPECT_EQ(toText(open, nx, ny, ContourBit)[2], ".#.#.#.");
}

TEST(Graph, PlotOnlyWithDebugOutput)
{
  u64 nx, ny;
  Bitmap b = fromText({"#.", ".."}, nx, ny);
  // One pixel for each symbol: a mesh pixel gives u, hub and shroud together 2, shroud S even when
  // also visited, and visited alone *.
  b[1] = HubBit | ShroudBit;
  b[2] = ShroudBit | VisitedBit;
  b[3] = VisitedBit;
  MeridionalContour contour;
  contour.plot("test-plot.txt", b, nx, ny);
  EXPECT_FALSE(std::ifstream("test-plot.txt").good());
  contour.DebugOutput = 1;
  contour.plot("test-plot.txt", b, nx, ny);
  EXPECT_EQ(slurp("test-plot.txt"), "u 2 \nS * \n");
  std::remove("test-plot.txt");
}

TEST(Interfaces, CrossingSegments)
{
  MeridionalContour contour;
  auto node = [](int c, int r) {
    GraphNode n;
    std::fill(std::begin(n.link), std::end(n.link), -1);
    n.col = c;
    n.row = r;
    return n;
  };
  const Graph hub{node(0, 0), node(0, 10)};
  const Graph shroud{node(5, 0), node(5, 10)};
  // Equal positions in the two index lists are joined. {0, 1} with {0, 1} gives two parallel lines
  // at rows 0 and 10; {0, 1} with {1, 0} gives (0,0) - (5,10) and (0,10) - (5,0), which cross at
  // (2.5, 5).
  EXPECT_FALSE(contour.intersectingInterfaces(hub, {0, 1}, shroud, {0, 1}));
  EXPECT_TRUE(contour.intersectingInterfaces(hub, {0, 1}, shroud, {1, 0}));
  // Touching end points do not count; parallel lines never cross.
  const Graph touching{node(5, 0), node(0, 0)};
  EXPECT_FALSE(contour.intersectingInterfaces(hub, {0, 1}, touching, {1, 0}));
}
