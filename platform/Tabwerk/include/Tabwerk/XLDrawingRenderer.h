#pragma once
// The drawing library renders a CDavaro drawing to PNG for AddDomWmfAuto;
// the program registers that renderer once at start (the workbook itself
// draws nothing).
#include <functional>
#include <vector>

class CDavaro;

// Renders pDom to a PNG of about dWidth × dHeight points; false on failure.
using XLDrawingRenderer =
    std::function<bool(CDavaro* pDom, double dWidth, double dHeight, std::vector<unsigned char>& png)>;

void XLSetDrawingRenderer(XLDrawingRenderer fn);
XLDrawingRenderer XLGetDrawingRenderer();
