#pragma once
// The shared 3-span, 4-girder test bridge with what the cross members
// stand on: one plate segment per girder row (upper flange 400 x 20,
// lower flange 500 x 24, web 12 thick) and girders 2000 high at every
// support; the shared bridge has a member set at every cross-frame Bx.

#include "VelmoData/bridge/tests/BridgeFixture.h"

#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"

namespace velmo_test
{
constexpr double kUpperWidth = 400.0;
constexpr double kUpperThick = 20.0;
constexpr double kLowerWidth = 500.0;
constexpr double kLowerThick = 24.0;
constexpr double kWebThick = 12.0;
constexpr double kGirderHeight = 2000.0;

class CCrossMemberFixture : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		CBridgeFixture::SetUp();
		for (long g = 0; g < kFixtureGirders; ++g)
		{
			CPlateGirderApp* pGir = Girder(g);
			const double kWidth[3] = {kUpperWidth, kLowerWidth, 0.0};
			const double kThick[3] = {kUpperThick, kLowerThick, kWebThick};
			for (long nRow = 0; nRow < 3; ++nRow)
			{
				CPlateFactChain* pFact = new CPlateFactChain;
				pFact->m_nKind = nRow;
				pFact->m_dWidth = kWidth[nRow];
				pFact->m_dThick = kThick[nRow];
				pGir->m_FactChainArr[nRow].Add(pFact);
				pGir->SetLKPOS(nRow);
			}
			for (long j = 0; j <= kFixtureSpans; ++j)
				pGir->m_dHeightOnJijum[j] = kGirderHeight;
			pGir->SetPOSAndEachPointer();
		}
	}

	CSection* SectionAt(long nGir, double dSta) { return BxAt(nGir, dSta)->GetSection(); }

	// Gives the member set at the Bx a new member of detail kind nDet,
	// attached to the girder and Bx.
	template <class T>
	T* MakeMember(long nGir, double dSta, long nDet)
	{
		CSection* pSec = SectionAt(nGir, dSta);
		pSec->SetenDetType(CSection::SECDET_NONE);
		pSec->SetenDetType(nDet);
		return static_cast<T*>(pSec->GetMemberObject());
	}
	CPlateCrossBeam* MakeCrossBeam(long nGir, double dSta) { return MakeMember<CPlateCrossBeam>(nGir, dSta, 0); }
	CVBracing* MakeVBracing(long nGir, double dSta) { return MakeMember<CVBracing>(nGir, dSta, 1); }
};
}  // namespace velmo_test
