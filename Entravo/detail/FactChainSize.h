#pragma once
// Width and thickness of a girder plate at a Bx: nKind 0 upper flange, 1
// lower flange, 2 web; bOwnLink the segment linked at the Bx, else the one
// running there.  0 where the Bx has no such segment.

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"

inline double FactChainWidth(CPlateBasicIndex* pBx, long nKind, BOOL bOwnLink)
{
	CPlateFactChain* p = pBx->GetFactChain(nKind, bOwnLink);
	return p != nullptr ? p->m_dWidth : 0.0;
}

inline double FactChainThick(CPlateBasicIndex* pBx, long nKind, BOOL bOwnLink)
{
	CPlateFactChain* p = pBx->GetFactChain(nKind, bOwnLink);
	return p != nullptr ? p->m_dThick : 0.0;
}
