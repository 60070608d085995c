#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"

CDrawOpenRebar::CDrawOpenRebar(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

CDrawOpenRebar::~CDrawOpenRebar() = default;
