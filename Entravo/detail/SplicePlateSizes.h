#pragma once
// The plate sizes the field-splice steps read at a splice Bx: the width and
// the thickness of the member of kind nKind (0 upper flange, 1 lower
// flange, 2 web) on the Bx's own side (bOwn) or on the other side; 0 where
// the Bx has no such plate.

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"

inline double SpliceChainWidth(const CPlateBasicIndex* pBx, long nKind, BOOL bOwn)
{
	const CPlateFactChain* p = pBx->GetFactChain(nKind, bOwn);
	return p != nullptr ? p->m_dWidth : 0.0;
}

inline double SpliceChainThick(const CPlateBasicIndex* pBx, long nKind, BOOL bOwn)
{
	const CPlateFactChain* p = pBx->GetFactChain(nKind, bOwn);
	return p != nullptr ? p->m_dThick : 0.0;
}
