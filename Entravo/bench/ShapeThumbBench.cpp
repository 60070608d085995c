// Time of rendering the 85 rebar shape thumbnails of a list (80 x 80
// pixels, test blocks in the symbol store), from the fill to the last
// picture in place.  Reported in milliseconds.
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/framework/tests/ShapeThumbTestBlocks.h"

#include "Entravo/framework/ShapeThumbListCtrl.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace shape_thumb_bench
{
constexpr int kShapes = 85;

void BM_RenderShapeThumbnails(benchmark::State& state)
{
	EntravoApp();
	const CTestRebarBlocks blocks(kShapes);
	auto pHost = std::make_unique<QWidget>();
	CWnd host;
	host.SubclassWindow(pHost.get());
	for (auto _ : state)
	{
		// A new list after the last one went renders the whole store again.
		CShapeThumbListCtrl list;
		list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 400, 300), &host, 1);
		list.FillTypes(1, kShapes, 80, 80);
		list.WaitForThumbnails();
	}
	host.UnsubclassWindow();
}
BENCHMARK(BM_RenderShapeThumbnails)->Unit(benchmark::kMillisecond);
}
