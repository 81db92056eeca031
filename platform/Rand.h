#pragma once
// The program-wide random generator. It reproduces the original C runtime's
// rand(): a linear congruential sequence with 15-bit output (0..32767) and a
// fixed start, so that two starts with one settings file lay out one tank.
// Every formula of the models assumes that range.

constexpr int RAND_MAX15 = 0x7fff;

int CrtRand();
// Restarts the sequence (the runtime's srand); the program itself never calls
// it, tests do to get a known sequence.
void CrtSrand(unsigned int seed);
