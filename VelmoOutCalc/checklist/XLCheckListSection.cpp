#include "VelmoOutCalc/checklist/XLCheckListSection.h"

CXLCheckListSection::CXLCheckListSection(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/)
    : CXLCheckListWriter(pStd)
{
}

CXLCheckListSection::~CXLCheckListSection() = default;

