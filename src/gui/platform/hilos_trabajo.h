#pragma once
// How many worker threads the job helper (Trabajo) has started in this process and not yet joined:
// what a test reads where the system does not list a process' threads by name.
int HilosDeTrabajoSinUnir();
