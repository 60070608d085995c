#include "VelmoOutCalc/checklist/XLCheckListSection.h"

CXLCheckListSection::CXLCheckListSection(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}

CXLCheckListSection::~CXLCheckListSection() = default;

