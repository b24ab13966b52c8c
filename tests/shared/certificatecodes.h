#pragma once

#include <QString>

// The record sheet's two-dimensional codes of two cars of our own: a registered car's code 2
// and code 3 (品川 150 お 1007, first registered 2024-02, valid to 2027-02-14, axle weights
// 800 and 560 kg) and a 軽 car's two codes (練馬 580 あ 1234).
inline const QString kCertificateCode2 =
    QStringLiteral("2/品川１５０お１００７　　/1/ZVW30-1234567/2ZR/1");
inline const QString kCertificateCode3 =
    QStringLiteral("2/1/177770001/270214/2402/DAA-ZVW30/0080/-/-/0056/1/1/1/1");
inline const QString kCertificateKei2 =
    QStringLiteral("K/22/練馬５８０あ１２３４　　/1/HA36S-123456/R06A/1");
inline const QString kCertificateKei3 =
    QStringLiteral("K/32/123450002/260930/1807/5BA-HA36S/0050/0030/1/1/1/1");
