import nuk

# One reaction: Q with its uncertainty, where that comes from, the threshold.
q = nuk.q("12C(a,p)15N")
print(q)
print(q.value, q.sigma, q.source)
print("threshold", q.threshold)

# The whole AME2020 evaluation, one row a nuclide (a pandas DataFrame).
table = nuk.table()
magic = table[table["nuclide"].isin(["48Ca", "132Sn", "208Pb"])]
print(magic[["nuclide", "s2n_MeV", "s2n_sigma_MeV", "half_life"]].to_string(index=False))

# Many reactions at once, one row each; a line that fails says why.
results = nuk.batch(["7Li(p,n)7Be", "d + t -> n + a", "238U(a)", "12C(a,p)16N"])
print(results[["reaction", "q_MeV", "q_sigma_MeV", "threshold_MeV", "error"]].to_string(index=False))
