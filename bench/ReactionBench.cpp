// placeholder until the reaction benchmark lands
