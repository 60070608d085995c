/*
 * Keeps the caller's data root pointer; the destructor adds no work.
 */
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"

CDrawDBBaseRebarPlan::CDrawDBBaseRebarPlan(CDataManage* pDataManage) : m_pDataManage(pDataManage)
{
}

CDrawDBBaseRebarPlan::~CDrawDBBaseRebarPlan() = default;
