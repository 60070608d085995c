#include "VelmoData/girder/PlateSpliceBase.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/SpliceWebPlateSet.h"
#include "VelmoData/steeltable/SteelBolt.h"

CPlateSpliceBase::CPlateSpliceBase()
	: uA(0), uB(0), uC(0), uC1(0), uD(0), uG(0), uT(0), uL(0), dA(0), dB(0), dC(0), dC1(0), dD(0), dG(0), dT(0),
	  dL(0), mA(0), mB(0), mC(0), mC1(0), mD(0), mG(0), mT(0), mL(0), mE(0), mF(0), mW(0), sA(0), sB(0), sC(0),
	  sC1(0), sT(0), sL(0), sL1(0), sE(0), sF(0), sE1(0), sF1(0), sW(0), dBoltSize(0), ZzsBoltSize("M22"), uE(0),
	  uF(0), uW(0), uWidth(0), dE(0), dF(0), dW(0), dWidth(0), mWidth(0), m_nWebType(0)
{
}

CPlateSpliceBase::~CPlateSpliceBase() = default;

CPlateSpliceBase& CPlateSpliceBase::operator=(const CPlateSpliceBase& o)
{
	if (this == &o)
		return *this;
	CPlateBxObject::operator=(o);
	uA = o.uA; uB = o.uB; uC = o.uC; uC1 = o.uC1; uD = o.uD; uG = o.uG; uT = o.uT; uL = o.uL;
	dA = o.dA; dB = o.dB; dC = o.dC; dC1 = o.dC1; dD = o.dD; dG = o.dG; dT = o.dT; dL = o.dL;
	mA = o.mA; mB = o.mB; mC = o.mC; mC1 = o.mC1; mD = o.mD; mG = o.mG; mT = o.mT; mL = o.mL;
	mE = o.mE; mF = o.mF; mW = o.mW;
	sA = o.sA; sB = o.sB; sC = o.sC; sC1 = o.sC1; sT = o.sT; sL = o.sL; sL1 = o.sL1;
	sE = o.sE; sF = o.sF; sE1 = o.sE1; sF1 = o.sF1; sW = o.sW;
	dBoltSize = o.dBoltSize;
	ZzsBoltSize = o.ZzsBoltSize;
	uE = o.uE; uF = o.uF; uW = o.uW;
	dE = o.dE; dF = o.dF; dW = o.dW;
	m_nWebType = o.m_nWebType;
	return *this;
}

bool CPlateSpliceBase::operator==(const CPlateSpliceBase& o) const
{
	return m_nWebType == o.m_nWebType && uA == o.uA && uB == o.uB && uC == o.uC && uC1 == o.uC1 && uD == o.uD &&
		   uG == o.uG && uT == o.uT && uL == o.uL && dA == o.dA && dB == o.dB && dC == o.dC && dC1 == o.dC1 &&
		   dD == o.dD && dG == o.dG && dT == o.dT && dL == o.dL && mA == o.mA && mB == o.mB && mC == o.mC &&
		   mC1 == o.mC1 && mG == o.mG && mT == o.mT && mL == o.mL && mE == o.mE && mF == o.mF && mW == o.mW &&
		   mD == o.mD && sA == o.sA && sB == o.sB && sC == o.sC && sC1 == o.sC1 && sT == o.sT && sL == o.sL &&
		   sL1 == o.sL1 && sE == o.sE && sF == o.sF && sE1 == o.sE1 && sF1 == o.sF1 && sW == o.sW &&
		   dBoltSize == o.dBoltSize && uE == o.uE && uF == o.uF && uW == o.uW && dE == o.dE && dF == o.dF &&
		   dW == o.dW && ZzsBoltSize == o.ZzsBoltSize;
}

void CPlateSpliceBase::SerializeSpliceBase(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		ar << uA << uB << uC << uC1 << uD << uG << uT << uL << dA;
		ar << dB << dC << dC1 << dD << dG << dT << dL << mA;
		ar << mB << mC << mC1 << mD << mT << mL << mE << mF << mW;
		ar << sA << sB << sC << sC1 << sT << sL << sE << sF;
		ar << sE1 << sF1;
		ar << sW << dBoltSize << ZzsBoltSize;
		ar << uE << uF << uW << dE << dF << dW << uWidth << dWidth << mWidth << mG;
		ar << sL1;
		ar << m_nWebType;
		return;
	}

	long nVersion = 0;
	ar >> nVersion;
	ar >> uA >> uB >> uC >> uC1 >> uD >> uG >> uT >> uL >> dA;
	ar >> dB >> dC >> dC1 >> dD >> dG >> dT >> dL >> mA;
	ar >> mB >> mC >> mC1 >> mD >> mT >> mL >> mE >> mF >> mW;
	ar >> sA >> sB >> sC >> sC1 >> sT >> sL >> sE >> sF;
	if (nVersion > 1)
		ar >> sE1 >> sF1;
	ar >> sW >> dBoltSize >> ZzsBoltSize;
	ar >> uE >> uF >> uW >> dE >> dF >> dW >> uWidth >> dWidth >> mWidth >> mG;
	if (nVersion > 0)
		ar >> sL1;
	if (nVersion > 1)
		ar >> m_nWebType;
	else if (mT > 0.0)
		m_nWebType = 1;  // older records knew moment plates only with a shear plate
	// Bolt rows and columns are laid out, drawn and listed one by one: a
	// count far past any joint is a damaged record, refused before a drawing
	// would try to lay it out.
	constexpr long kMaxBoltCount = 1000;
	for (const long n : {uB, dB, mB, mE, sB, sE, sE1, uE, dE})
		ar.CheckCount(n, kMaxBoltCount);
}

BOOL CPlateSpliceBase::IsTrue() const
{
	return uA != 0.0 && uB != 0 && dA != 0.0 && dB != 0;
}

double CPlateSpliceBase::GetBoltLengthOf(double dEntered, long nMarkBuje, double dGrip) const
{
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(GetGirder());
	if (pOpt == NULL || pOpt->GetBoltLengthAuto() == 0)
		return dEntered;
	CPlateGirderApp* pGir = GetGirder();
	CDararIzidurApp* pBridge = pGir ? pGir->GetBridgeApp() : NULL;
	CDataManage* pDM = pBridge ? pBridge->GetDataManage() : NULL;
	if (pDM == NULL || pDM->GetSteelBolt() == NULL)
		return dEntered;
	// A bolt of this grade and size that the table does not hold has no
	// length there: the length entered for the group stands.
	const double dLength = pDM->GetSteelBolt()->GetBoltLength(GetBx(), nMarkBuje, ZzsBoltSize, dGrip);
	return dLength > 0.0 ? dLength : dEntered;
}

double CPlateSpliceBase::GetuL(double dExtra) const
{
	if (!(uT > 0.0))
		return 0.0;
	return GetBoltLengthOf(uL, kMarkBujeBoltUpper, 2.0 * uT + dExtra);
}

double CPlateSpliceBase::GetdL(double dExtra) const
{
	if (!(dT > 0.0))
		return 0.0;
	return GetBoltLengthOf(dL, kMarkBujeBoltLower, 2.0 * dT + dExtra);
}

double CPlateSpliceBase::GetmL(double dExtra) const
{
	if (!(mT > 0.0) && !(sT > 0.0))
		return 0.0;
	// The moment bolts grip the pair of plates the joint has beside the
	// flanges: the moment plates of a moment-and-shear joint, the combined
	// plate's ends (its own thickness) of a combined joint.  Without them
	// the web bolts pass the pair of shear plates, else the bolt would be
	// sized for the web alone; a moment thickness left in the record of
	// another type makes no plate and sizes nothing.  A record with no web
	// plate at all keeps its moment thickness, as it always had.
	const double tPart = CSpliceWebPlateSet(*this).MomentPartThick();
	const double t = tPart > 0.0 ? tPart : (sT > 0.0 ? sT : mT);
	return GetBoltLengthOf(mL, kMarkBujeBoltWeb, 2.0 * t + dExtra);
}

double CPlateSpliceBase::GetsL(double dExtra) const
{
	if (!(sT > 0.0))
		return 0.0;
	return GetBoltLengthOf(sL, kMarkBujeBoltWeb, 2.0 * sT + dExtra);
}
